#include "flow/design_session.hpp"

#include "calc/season_calculation.hpp"
#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"
#include "data/bin_file.hpp"
#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "data/runtime_error.hpp"
#include "design/design_record.hpp"
#include "design/design_writer.hpp"
#include "fans/fan_catalogue.hpp"
#include "fans/fan_data_error.hpp"
#include "flow/change_menu.hpp"
#include "flow/main_sequence.hpp"
#include "report/results_screen.hpp"
#include "screens/save_dialogue.hpp"

namespace barnvent {
namespace {

// The most of a path that fits between the second row's texts inside the
// frame, with the five columns of the answer.
constexpr std::size_t kPathRoom = 27;

constexpr SaveQuestionColours kQuestionColours{
    .background = kBlack, .frame = kLightCyan, .text = kWhite};
constexpr int kEndBackground = kBlack;
constexpr int kEndTextColour = kLightGrey;

std::string ShownPath(const std::string& path) {
  if (path.size() <= kPathRoom) return path;
  return "..." + path.substr(path.size() - (kPathRoom - 3));
}

bool Differs(const Ui& ui, const DesignSession& session) {
  if (ui.d.StageCount < kMinDesignStages || ui.d.StageCount > kMaxStages || ui.d.CityIndex < 1) {
    return false;
  }
  return !session.opened || CurrentDesign(ui, session) != *session.opened;
}

// `design` with the catalogue's names of the fans it gives no name, so that
// the file records which fan each letter stands for. The names are a help,
// not a need: a fan or names file that cannot be read leaves them out.
Design NamedAfterCatalogue(Design design, FileSystem& fs) {
  try {
    NameFansAfterCatalogue(LoadFanCatalogue(fs, true), design.fans);
  } catch (const RuntimeError&) {
  } catch (const FanDataError&) {
  }
  return design;
}

}  // namespace

Design CurrentDesign(const Ui& ui, const DesignSession& session) {
  Design current = DesignFromRecord(ui.d);
  if (!session.opened) return current;
  const Design& opened = *session.opened;
  const DesignLocation& was = opened.location;
  DesignLocation& now = current.location;
  // A city whose hours differed from the bin file's stands in the record as
  // the own location: it is still the file's location while its figures are.
  if (now.hours == was.hours && now.bin_high == was.bin_high &&
      (now.city == was.city || now.city == 0)) {
    now = was;
  }
  for (int k = 0; k < kModels; ++k) {
    auto& fan = current.fans.at(static_cast<std::size_t>(k));
    const auto& file_fan = opened.fans.at(static_cast<std::size_t>(k));
    if (!file_fan) continue;
    if (fan && fan->flow == file_fan->flow && fan->ver == file_fan->ver) {
      fan->name = file_fan->name;
    } else if (!fan) {
      // A table the file gives for a model no stage uses: its figures are
      // still those of the catalogue in memory unless they were edited.
      DesignFan in_memory = *file_fan;
      for (int p = 0; p < kPressureLevels; ++p) {
        in_memory.flow.at(static_cast<std::size_t>(p)) = ui.d.FanFlow[p + 1][k + 1];
        in_memory.ver.at(static_cast<std::size_t>(p)) = ui.d.FanVer[p + 1][k + 1];
      }
      if (in_memory == *file_fan) fan = in_memory;
    }
  }
  return current;
}

void AskToSaveDesign(Ui& ui, const DesignSession& session) {
  Console& con = ui.con;
  if (AskSaveQuestion(ui, kQuestionColours,
                      "The design differs from its file.  Enter <Y> if you wish to save",
                      "it in file " + ShownPath(session.path) + " or <N> not to save it: ")) {
    ReplaceDataFile(ui.fs, session.path,
                    WriteDesign(NamedAfterCatalogue(CurrentDesign(ui, session), ui.fs)));
  }
  con.SetTextColour(kEndTextColour);
  ClearWholeScreen(con, kEndBackground);
}

void RunBarnventWithDesign(Ui& ui, const DesignSession& session) {
  if (session.opened) {
    SetStartFileNames(ui.d);
    ClearWholeScreen(ui.con, kBlack);
    LoadBinTemperatures(ui.d, ui.fs);
    LoadFanData(ui.d, ui.fs);
    ApplyDesign(*session.opened, ui.d);
    CalculateSeason(ui.d);
    ShowResults(ui.con, ui.d);
    ChangeMenu(ui);
  } else {
    RunBarnvent(ui);
  }
  if (Differs(ui, session)) AskToSaveDesign(ui, session);
}

}  // namespace barnvent
