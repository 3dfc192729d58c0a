// The three introduction screens shown before any data file is read.
#ifndef BARNVENT_FLOW_INTRODUCTION_HPP_
#define BARNVENT_FLOW_INTRODUCTION_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void ShowIntroduction(Ui& ui);
void ShowWelcome(Ui& ui);
void ShowDataNeeded(Ui& ui);
void ShowDataFilesNote(Ui& ui);
void ShowHowToAnswer(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_FLOW_INTRODUCTION_HPP_
