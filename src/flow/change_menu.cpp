#include "flow/change_menu.hpp"

#include "calc/season_calculation.hpp"
#include "console/drawing.hpp"
#include "console/prompts.hpp"
#include "report/results_screen.hpp"
#include "screens/building_params.hpp"
#include "screens/save_dialogue.hpp"
#include "screens/set_points.hpp"
#include "screens/weather_location.hpp"

namespace barnvent {
namespace {

// The two lines of the menu, written into its inner window over the results.
void WriteQuestion(Ui& ui, const char* first, const char* second) {
  ui.con.MoveCursor(1, 1);
  ui.con.WriteText(first);
  ui.con.MoveCursor(1, 2);
  ui.con.WriteText(second);
}

}  // namespace

void ChangeMenu(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  for (;;) {
    // Nothing is cleared: the results stay visible around the frame.
    con.SetWindow(37, 21, 80, 25);
    con.SetBackColour(0);
    con.SetTextColour(12);
    DrawDoubleFrame(con, 1, 1, 44, 4);

    con.SetWindow(38, 22, 79, 23);
    con.SetTextColour(4);
    WriteQuestion(ui, "  Next you can change design parameters",
                  "        Changes <c> or Quit <q>? ");
    // The results as the user sees them here stay on the terminal after
    // the run.
    con.KeepScreen();
    if (AskKeyChoice(con, d, {"CQ"}) == 'Q') {
      SaveChangedData(ui);
      return;
    }

    WriteQuestion(ui, " Change: <b>uilding parameters, <w>eather",
                  " data, <f>an selection or <s>etpoints? ");
    const char group = AskKeyChoice(con, d, {"BWFS"});

    con.SetWindow(1, 1, 80, 25);
    con.SetBackColour(0);
    con.ClearWindow();
    switch (group) {
      case 'B':
        AskElevation(ui);
        AskUA(ui);
        AskFP(ui);
        AskElectricityCost(ui);
        AskHeatCoefficients(ui);
        ChangeBuildingParams(ui);
        break;
      case 'W':
        ShowWeatherTitle(ui);
        ChooseLocation(ui);
        break;
      case 'F':
        // The stage selection always ends with the set points, and goes round
        // again until the design has two or more stages.
        ChooseStagesAndSetPoints(ui);
        break;
      default:
        AskSetPoints(ui);
        break;
    }
    CalculateSeason(d);
    ShowResults(con, d);
  }
}

}  // namespace barnvent
