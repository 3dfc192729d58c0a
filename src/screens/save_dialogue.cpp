#include "screens/save_dialogue.hpp"

#include "console/drawing.hpp"
#include "console/prompts.hpp"
#include "data/bin_file.hpp"
#include "data/fan_file.hpp"

namespace barnvent {
namespace {

constexpr int kBlack = 0;
constexpr int kMagenta = 5;
constexpr int kLightGrey = 7;
constexpr int kDarkGrey = 8;
constexpr int kWhite = 15;

// Clears the whole screen in the given colours and frames the question.
void OpenQuestionScreen(Console& con, int back_colour, int frame_colour) {
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(back_colour);
  con.SetTextColour(frame_colour);
  con.ClearWindow();
  DrawDoubleFrame(con, 5, 8, 75, 13);
}

}  // namespace

void SaveChangedData(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  if (d.FanDataChanged) {
    OpenQuestionScreen(con, kBlack, kMagenta);
    con.SetTextColour(kWhite);
    con.MoveCursor(8, 10);
    con.WriteText("You changed the fan data.  Enter <Y> if you wish to save the new");
    con.MoveCursor(8, 11);
    con.WriteText("data in file " + d.FanOutFileName + " or <N> not to save the changes: ");
    if (AskYesNo(con, d)) SaveFanData(d, ui.fs);
  }
  if (d.TempDataChanged) {
    OpenQuestionScreen(con, kLightGrey, kWhite);
    con.SetTextColour(kDarkGrey);
    con.MoveCursor(8, 10);
    con.WriteText("You changed temperature data.  Enter <Y> if you wish to have the");
    con.MoveCursor(8, 11);
    con.WriteText("data saved in file " + d.OwnTempOutFileName + " or <N> not to save changes: ");
    if (AskYesNo(con, d)) SaveOwnTemperatures(d, ui.fs);
  }
  con.SetWindow(1, 1, 80, 25);
  con.SetTextColour(kLightGrey);
  con.SetBackColour(kBlack);
  con.ClearWindow();
}

}  // namespace barnvent
