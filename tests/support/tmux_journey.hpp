// Journeys through the real program in a TmuxSession, as a user makes them:
// each step waits until its screen or prompt is shown before it types. A
// step that does not come fails the test (a fatal failure: callers check
// HasFatalFailure()) with the screen as it was.
#ifndef BARNVENT_TESTS_SUPPORT_TMUX_JOURNEY_HPP_
#define BARNVENT_TESTS_SUPPORT_TMUX_JOURNEY_HPP_

#include <string_view>

#include "support/tmux_session.hpp"

namespace barnvent::testing {

// Text that only each introduction screen shows, in the order they come.
inline constexpr const char* kIntroductionTexts[] = {
    "WELCOME TO THE DUTY FACTOR CALCULATION PROGRAM",
    "You will also need data related to thermal",
    "There are no provisions for HELP.",
};

// The prompt of the first input of the first pass, the elevation.
inline constexpr const char* kElevationPrompt = "elevation in m!";

// The change menu's first question, shown after every report.
inline constexpr const char* kChangeMenuQuestion = "Changes <c> or Quit <q>?";

// Waits for `text` and then types `keys`.
void TypeAfter(TmuxSession& session, std::string_view text, std::string_view keys);

// Waits for `text`, types `line` and Enter.
void EnterAfter(TmuxSession& session, std::string_view text, std::string_view line);

// Presses a key at each of the first `screens` introduction screens.
void PassIntroduction(TmuxSession& session, int screens = 3);

// From the elevation prompt to the change menu, with the shipped data files
// and nothing changed in them: building parameters, no fan data edited, two
// stages, one set point, city a.
void EnterFirstPass(TmuxSession& session);

// EnterFirstPass, except that fan model a is typed anew in the fan editor
// (0.6, 0.5 and 0.4 m3/s, VER 4.8, 4.0 and 3.2), then q at the change menu, up
// to the question whether the changed fan data are to be saved. A Y then
// writes the line "    0.60    0.50    0.40    4.80    4.00    3.20" first.
void RunToFanSaveQuestion(TmuxSession& session);

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_TMUX_JOURNEY_HPP_
