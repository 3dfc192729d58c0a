#include "screens/building_params.hpp"

#include <string_view>

#include "calc/air_properties.hpp"
#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"

namespace barnvent {
namespace {

constexpr char kBell = 7;

// The notice below the entry windows, and its colours.
constexpr Rect kNoticeBox{.x1 = 15, .y1 = 22, .x2 = 65, .y2 = 25};
constexpr BoxColours kNoticeColours{.frame = kMagenta, .band = kMagenta, .body = kBlack};
constexpr std::string_view kNoticeTitle = "   You will have a chance to change your data    ";

// The correction dialogue on rows 22 to 25: its frame in light grey, the
// question in white, in the window inside the frame.
constexpr Rect kDialogueArea{.x1 = 1, .y1 = 22, .x2 = 80, .y2 = 25};
constexpr Rect kDialogueFrame{.x1 = 1, .y1 = 1, .x2 = 80, .y2 = 3};
constexpr Rect kDialogueWindow{.x1 = 2, .y1 = 22, .x2 = 79, .y2 = 25};
constexpr int kDialogueBackground = kBlack;
constexpr int kDialogueFrameColour = kLightGrey;
constexpr int kDialogueQuestionColour = kWhite;

// The coefficient window.
constexpr Rect kCoefficientBox{.x1 = 2, .y1 = 10, .x2 = 79, .y2 = 20};
constexpr BoxColours kCoefficientColours{.frame = kLightRed, .band = kBrown, .body = kBlack};
constexpr int kCoefficientColumn = 25;

// One of the four small entry windows at the top of the screen.
struct ParamWindow {
  Rect box;
  BoxColours colours;
  std::string_view title;
  std::string_view label1;
  std::string_view label2;
  int input_column;
};

constexpr int kParamLabelRow = 1;
constexpr int kParamInputRow = 2;

// Draws the window and reads into `field` until `accepted` holds. A value
// out of range rings the bell and is erased from the input column on; the
// field keeps it until the next entry replaces it.
template <typename Accepted>
void AskParam(Ui& ui, const ParamWindow& w, double& field, Accepted accepted) {
  OpenTitledBox(ui.con, ui.shared, w.box, w.colours, w.title);
  WriteCentred(ui.con, ui.shared, w.label1, kParamLabelRow);
  WriteCentred(ui.con, ui.shared, w.label2, kParamInputRow);
  for (;;) {
    ui.con.MoveCursor(w.input_column, kParamInputRow);
    ui.con.ClearToLineEnd();
    ReadCheckedReal(ui.con, ui.kb, field);
    if (accepted(field)) return;
    ui.con.WriteChar(kBell);
  }
}

// Puts the letter question on rows 22 to 25 in place of the notice.
void DrawLetterMenu(Ui& ui) {
  Console& con = ui.con;
  SetWindow(con, kDialogueArea);
  con.SetBackColour(kDialogueBackground);
  con.ClearWindow();
  con.SetTextColour(kDialogueFrameColour);
  DrawDoubleFrame(con, kDialogueFrame);
  SetWindow(con, kDialogueWindow);
  con.SetTextColour(kDialogueQuestionColour);
  WriteAt(con, 3, 2, "Change <e>levation, <U>A value, <F>P value, electricity <c>ost or <n>one? ");
}

}  // namespace

void ShowChangeNotice(Ui& ui) {
  SetWindow(ui.con, kDialogueArea);
  ui.con.SetBackColour(kDialogueBackground);
  ui.con.ClearWindow();
  OpenTitledBox(ui.con, ui.shared, kNoticeBox, kNoticeColours, kNoticeTitle);
}

void AskElevation(Ui& ui) {
  static constexpr ParamWindow kWindow{
      .box = {.x1 = 2, .y1 = 1, .x2 = 19, .y2 = 8},
      .colours = {.frame = kLightCyan, .band = kCyan, .body = kBlue},
      .title = "elevation in m!",
      .label1 = "elevation",
      .label2 = "is:      ",
      .input_column = 9,
  };
  // Above MaxElevation the site pressure is 0 or less and no air density
  // exists, so such an elevation is refused like one below -500.
  AskParam(ui, kWindow, ui.d.Elevation,
           [](double v) { return v >= -500.0 && v <= MaxElevation(); });
}

void AskUA(Ui& ui) {
  static constexpr ParamWindow kWindow{
      .box = {.x1 = 22, .y1 = 1, .x2 = 39, .y2 = 8},
      .colours = {.frame = kLightGreen, .band = kBlack, .body = kGreen},
      .title = "UA in W/K",
      .label1 = "UA value",
      .label2 = "is:     ",
      .input_column = 9,
  };
  AskParam(ui, kWindow, ui.d.UA, [](double v) { return v > 0.0; });
}

void AskFP(Ui& ui) {
  static constexpr ParamWindow kWindow{
      .box = {.x1 = 42, .y1 = 1, .x2 = 59, .y2 = 8},
      .colours = {.frame = kYellow, .band = kLightGrey, .body = kRed},
      .title = "FP in W/K",
      .label1 = "FP value",
      .label2 = "is:     ",
      .input_column = 9,
  };
  AskParam(ui, kWindow, ui.d.FP, [](double v) { return v >= 0.0; });
}

void AskElectricityCost(Ui& ui) {
  static constexpr ParamWindow kWindow{
      .box = {.x1 = 62, .y1 = 1, .x2 = 79, .y2 = 8},
      .colours = {.frame = kLightBlue, .band = kCyan, .body = kBlue},
      .title = "cost in $/kWh",
      .label1 = "Electricity",
      .label2 = "cost =     ",
      .input_column = 11,
  };
  AskParam(ui, kWindow, ui.d.ElectricityCost, [](double v) { return v > 0.0; });
}

void AskHeatCoefficients(Ui& ui) {
  OpenTitledBox(ui.con, ui.shared, kCoefficientBox, kCoefficientColours,
                "Sensible heat production, second order polynomial, a + bt + ct2");
  struct Coefficient {
    int row;
    std::string_view prompt;
    double DesignData::*field;
  };
  static constexpr Coefficient kCoefficients[] = {
      {1, "Enter <a> coefficient, W: ", &DesignData::HeatCoefA},
      {3, "Enter <b> coefficient, W/C: ", &DesignData::HeatCoefB},
      {5, "Enter <c> coefficient, W/C^2: ", &DesignData::HeatCoefC},
  };
  for (const Coefficient& c : kCoefficients) {
    WriteAt(ui.con, kCoefficientColumn, c.row, c.prompt);
    ReadCheckedReal(ui.con, ui.kb, ui.d.*c.field);
  }
}

void ChangeBuildingParams(Ui& ui) {
  for (;;) {
    DrawLetterMenu(ui);
    const char letter = AskKeyChoice(ui.con, ui.shared, {"EUFCN"});
    if (letter != 'N') {
      ShowChangeNotice(ui);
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
    WriteAt(ui.con, 2, 2,
            "Do you want to change the coefficients for sensible heat production <y/n>? ");
    if (AskKeyChoice(ui.con, ui.shared, {"YN"}) == 'N') return;
    ShowChangeNotice(ui);
    AskHeatCoefficients(ui);
  }
}

void EnterBuildingParams(Ui& ui) {
  AskElevation(ui);
  AskUA(ui);
  AskFP(ui);
  AskElectricityCost(ui);
  AskHeatCoefficients(ui);
  ChangeBuildingParams(ui);
}

}  // namespace barnvent
