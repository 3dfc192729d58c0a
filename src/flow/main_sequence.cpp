#include "flow/main_sequence.hpp"

#include "calc/season_calculation.hpp"
#include "console/drawing.hpp"
#include "console/palette.hpp"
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

void RunBarnvent(Ui& ui) {
  SetStartFileNames(ui.d);
  ClearWholeScreen(ui.con, kBlack);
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
  ClearWholeScreen(ui.con, kBlack);
  ShowChangeNotice(ui);
  EnterBuildingParams(ui);
  OpenFanDataWindow(ui);
  EditFanData(ui);
  ChooseStagesAndSetPoints(ui);
  ShowWeatherTitle(ui);
  ChooseLocation(ui);
}

}  // namespace barnvent
