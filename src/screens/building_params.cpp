#include "screens/building_params.hpp"

#include <string_view>

#include "calc/air_properties.hpp"
#include "console/drawing.hpp"
#include "console/prompts.hpp"

namespace barnvent {
namespace {

constexpr int kBlack = 0;
constexpr int kMagenta = 5;
constexpr int kLightGrey = 7;
constexpr int kWhite = 15;
constexpr char kBell = 7;

constexpr std::string_view kNoticeTitle = "   You will have a chance to change your data    ";

// One of the four small entry windows at the top of the screen.
struct ParamWindow {
  int x1, y1, x2, y2;
  int frame_colour, band_colour, body_colour;
  std::string_view title;
  std::string_view label1;
  std::string_view label2;
  int input_column;
};

// Draws the window and reads into `field` until `accepted` holds. A value
// out of range rings the bell and is erased from the input column on; the
// field keeps it until the next entry replaces it.
template <typename Accepted>
void AskParam(Ui& ui, const ParamWindow& w, double& field, Accepted accepted) {
  OpenTitledBox(ui.con, ui.d, w.x1, w.y1, w.x2, w.y2, w.frame_colour, w.band_colour, w.body_colour,
                w.title);
  WriteCentred(ui.con, ui.d, w.label1, 1);
  WriteCentred(ui.con, ui.d, w.label2, 2);
  for (;;) {
    ui.con.MoveCursor(w.input_column, 2);
    ui.con.ClearToLineEnd();
    ReadCheckedReal(ui.con, ui.kb, field);
    if (accepted(field)) return;
    ui.con.WriteChar(kBell);
  }
}

// Puts the letter question on rows 22 to 25 in place of the notice.
void DrawLetterMenu(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(1, 22, 80, 25);
  con.SetBackColour(kBlack);
  con.ClearWindow();
  con.SetTextColour(kLightGrey);
  DrawDoubleFrame(con, 1, 1, 80, 3);
  con.SetWindow(2, 22, 79, 25);
  con.SetTextColour(kWhite);
  con.MoveCursor(3, 2);
  con.WriteText("Change <e>levation, <U>A value, <F>P value, electricity <c>ost or <n>one? ");
}

}  // namespace

void ShowChangeNotice(Ui& ui, int x1, int y1, int x2, int y2) {
  ui.con.SetWindow(1, 22, 80, 25);
  ui.con.SetBackColour(kBlack);
  ui.con.ClearWindow();
  OpenTitledBox(ui.con, ui.d, x1, y1, x2, y2, kMagenta, kMagenta, kBlack, kNoticeTitle);
}

void AskElevation(Ui& ui) {
  static constexpr ParamWindow kWindow{2,           1,           19, 8, 11, 3, 1, "elevation in m!",
                                       "elevation", "is:      ", 9};
  // Above MaxElevation the site pressure is 0 or less and no air density
  // exists, so such an elevation is refused like one below -500.
  AskParam(ui, kWindow, ui.d.Elevation,
           [](double v) { return v >= -500.0 && v <= MaxElevation(); });
}

void AskUA(Ui& ui) {
  static constexpr ParamWindow kWindow{22, 1,           39,         8,          10, 0,
                                       2,  "UA in W/K", "UA value", "is:     ", 9};
  AskParam(ui, kWindow, ui.d.UA, [](double v) { return v > 0.0; });
}

void AskFP(Ui& ui) {
  static constexpr ParamWindow kWindow{42, 1,           59,         8,          14, 7,
                                       4,  "FP in W/K", "FP value", "is:     ", 9};
  AskParam(ui, kWindow, ui.d.FP, [](double v) { return v >= 0.0; });
}

void AskElectricityCost(Ui& ui) {
  static constexpr ParamWindow kWindow{
      62, 1, 79, 8, 9, 3, 1, "cost in $/kWh", "Electricity", "cost =     ", 11};
  AskParam(ui, kWindow, ui.d.ElectricityCost, [](double v) { return v > 0.0; });
}

void AskHeatCoefficients(Ui& ui) {
  OpenTitledBox(ui.con, ui.d, 2, 10, 79, 20, 12, 6, 0,
                "Sensible heat production, second order polynomial, a + bt + ct2");
  Console& con = ui.con;
  con.MoveCursor(25, 1);
  con.WriteText("Enter <a> coefficient, W: ");
  ReadCheckedReal(con, ui.kb, ui.d.HeatCoefA);
  con.MoveCursor(25, 3);
  con.WriteText("Enter <b> coefficient, W/C: ");
  ReadCheckedReal(con, ui.kb, ui.d.HeatCoefB);
  con.MoveCursor(25, 5);
  con.WriteText("Enter <c> coefficient, W/C^2: ");
  ReadCheckedReal(con, ui.kb, ui.d.HeatCoefC);
}

void ChangeBuildingParams(Ui& ui) {
  for (;;) {
    DrawLetterMenu(ui);
    const char letter = AskKeyChoice(ui.con, ui.d, {"EUFCN"});
    if (letter != 'N') {
      ShowChangeNotice(ui, 15, 22, 65, 25);
      switch (letter) {
        case 'E':
          AskElevation(ui);
          break;
        case 'U':
          AskUA(ui);
          break;
        case 'F':
          AskFP(ui);
          break;
        default:
          AskElectricityCost(ui);
          break;
      }
      continue;
    }
    ui.con.MoveCursor(2, 2);
    ui.con.WriteText("Do you want to change the coefficients for sensible heat production <y/n>? ");
    if (AskKeyChoice(ui.con, ui.d, {"YN"}) == 'N') return;
    ShowChangeNotice(ui, 15, 22, 65, 25);
    AskHeatCoefficients(ui);
  }
}

}  // namespace barnvent
