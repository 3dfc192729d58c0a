#include "flow/main_sequence.hpp"

#include "calc/season_calculation.hpp"
#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "flow/change_menu.hpp"
#include "flow/introduction.hpp"
#include "report/results_screen.hpp"
#include "screens/building_params.hpp"
#include "screens/fan_editor.hpp"
#include "screens/set_points.hpp"
#include "screens/weather_location.hpp"

namespace barnvent {
namespace {

void ClearWholeScreen(Console& con) {
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
}

}  // namespace

void RunBarnvent(Ui& ui) {
  SetStartFileNames(ui.d);
  ui.d.FanDataChanged = false;
  ui.d.TempDataChanged = false;
  ClearWholeScreen(ui.con);
  // No data file is opened before the third introduction key, so that a user
  // without the files can still leave with the interrupt key.
  ShowIntroduction(ui);
  LoadBinTemperatures(ui.d, ui.fs);
  LoadFanData(ui.d, ui.fs);
  EnterAllInputs(ui);
  CalculateSeason(ui.d);
  ShowResults(ui.con, ui.d);
  ChangeMenu(ui);
}

void EnterAllInputs(Ui& ui) {
  ClearWholeScreen(ui.con);
  ShowChangeNotice(ui, 15, 22, 65, 25);
  AskElevation(ui);
  AskUA(ui);
  AskFP(ui);
  AskElectricityCost(ui);
  AskHeatCoefficients(ui);
  ChangeBuildingParams(ui);
  OpenFanDataWindow(ui);
  EditFanData(ui);
  // The stage guidance with its key, the stage selection and the set points,
  // asked again until at least two stages are in use.
  ChooseStagesAndSetPoints(ui);
  ShowWeatherTitle(ui);
  ChooseLocation(ui);
}

}  // namespace barnvent
