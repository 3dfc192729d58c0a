#include "screens/save_dialogue.hpp"

#include <string>

#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"
#include "data/bin_file.hpp"
#include "data/fan_file.hpp"

namespace barnvent {
namespace {

// The frame of each question, and the two rows its text stands on.
constexpr Rect kQuestionFrame{.x1 = 5, .y1 = 8, .x2 = 75, .y2 = 13};
constexpr int kQuestionColumn = 8;
constexpr int kFirstRow = 10;
constexpr int kSecondRow = 11;

// One save question: when it is asked, its colours, its two lines with the
// output file's name between the second line's two parts, and the save a Y
// runs.
struct SaveQuestion {
  bool ChangeFlags::*changed;
  std::string FileNames::*file_name;
  int background;
  int frame_colour;
  int text_colour;
  const char* first_line;
  const char* before_name;
  const char* after_name;
  void (*save)(const DesignData& d, FileSystem& fs);
};

const SaveQuestion kQuestions[] = {
    {
        .changed = &ChangeFlags::FanDataChanged,
        .file_name = &FileNames::FanOutFileName,
        .background = kBlack,
        .frame_colour = kMagenta,
        .text_colour = kWhite,
        .first_line = "You changed the fan data.  Enter <Y> if you wish to save the new",
        .before_name = "data in file ",
        .after_name = " or <N> not to save the changes: ",
        .save = SaveFanData,
    },
    {
        .changed = &ChangeFlags::TempDataChanged,
        .file_name = &FileNames::OwnTempOutFileName,
        .background = kLightGrey,
        .frame_colour = kWhite,
        .text_colour = kDarkGrey,
        .first_line = "You changed temperature data.  Enter <Y> if you wish to have the",
        .before_name = "data saved in file ",
        .after_name = " or <N> not to save changes: ",
        .save = SaveOwnTemperatures,
    },
};

// The colours the whole screen is left in.
constexpr int kEndBackground = kBlack;
constexpr int kEndTextColour = kLightGrey;

// Clears the whole screen in the question's colours, frames the question and
// asks it; a Y saves.
void AskToSave(Ui& ui, const SaveQuestion& q) {
  if (AskSaveQuestion(ui,
                      {.background = q.background, .frame = q.frame_colour, .text = q.text_colour},
                      q.first_line, q.before_name + ui.d.*q.file_name + q.after_name)) {
    q.save(ui.d, ui.fs);
  }
}

}  // namespace

bool AskSaveQuestion(Ui& ui, const SaveQuestionColours& colours, const std::string& first_line,
                     const std::string& second_line) {
  Console& con = ui.con;
  con.SetTextColour(colours.frame);
  ClearWholeScreen(con, colours.background);
  DrawDoubleFrame(con, kQuestionFrame);
  con.SetTextColour(colours.text);
  WriteAt(con, kQuestionColumn, kFirstRow, first_line);
  WriteAt(con, kQuestionColumn, kSecondRow, second_line);
  return AskYesNo(con, ui.shared);
}

void SaveChangedData(Ui& ui) {
  for (const SaveQuestion& q : kQuestions) {
    if (ui.d.*q.changed) AskToSave(ui, q);
  }
  ui.con.SetTextColour(kEndTextColour);
  ClearWholeScreen(ui.con, kEndBackground);
}

}  // namespace barnvent
