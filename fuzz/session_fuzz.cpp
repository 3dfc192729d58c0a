// Whole runs of the program driven by arbitrary key streams through the
// scripted terminal, over the shipped data files in a data folder in memory.
//
// The input is the key stream, one key per byte: 0 followed by a byte is a key
// without a character with that scan code, 3 is the interrupt key, 10 and 13
// are Enter, 127 is Backspace, anything else is the key of that character (the
// keys the real terminal can deliver). A run ends by returning after the
// change menu's quit, by the interrupt key, or when the keys run out; any
// other ending is a finding. At every key wait the screen model must keep its
// window and cursor on the 80x25 screen and show no "nan" or "inf" that the
// keys did not type; whenever the change menu asks its first question the
// design record must be a complete design: two to six stages, set points
// strictly rising over them, no negative fan count, a location 1 to 11,
// building parameters in their accepted ranges and finite results. A run that
// returns ends on a cleared screen; a data file changes only when a change
// flag is set, nothing is left beside the data files, and what was saved
// reads back.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "console/endings.hpp"
#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/design_data.hpp"
#include "data/fan_file.hpp"
#include "data/runtime_error.hpp"
#include "flow/main_sequence.hpp"
#include "fuzz_check.hpp"
#include "screens/ui.hpp"
#include "support/memory_file_system.hpp"
#include "support/scripted_terminal.hpp"

namespace {

using barnvent::DesignData;
using barnvent::Key;
using barnvent::Screen;
using barnvent::testing::MemoryFileSystem;

constexpr const char* kDataFiles[] = {"Bin_Temp.Dat", "OthrTemp.Dat", "Fan_VER.Dat"};

std::string ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shipped data files, read once; every run gets a data folder in memory
// that holds them and nothing else.
class ShippedFiles {
 public:
  ShippedFiles() {
    for (const char* name : kDataFiles) {
      files_[name] = ReadWhole(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name);
      FUZZ_CHECK(!files_[name].empty(), name);
    }
  }

  static const ShippedFiles& Get() {
    static const ShippedFiles shipped;
    return shipped;
  }

  void CopyInto(MemoryFileSystem& folder) const { folder.files() = files_; }

  bool Unchanged(MemoryFileSystem& folder, const char* name) const {
    return folder.files()[name] == files_.at(name);
  }

 private:
  std::map<std::string, std::string> files_;
};

bool ContainsWord(std::string_view text, const char* word) {
  return text.find(word) != std::string_view::npos;
}

// Screen row `row` as ASCII, a character outside it as '?'. Built in place for
// every row at every scan, so it must not allocate.
std::string_view AsciiRow(const Screen& screen, int row) {
  static char text[Screen::kWidth];
  for (int col = 1; col <= Screen::kWidth; ++col) {
    const char32_t ch = screen.CellAt(col, row).ch;
    text[col - 1] = ch < 128 ? static_cast<char>(ch) : '?';
  }
  return std::string_view(text, Screen::kWidth);
}

void CheckDesignIsComplete(const DesignData& d) {
  const int n = d.StageCount;
  FUZZ_CHECK(n >= 2 && n <= barnvent::kMaxStages, "stage count at the change menu");
  FUZZ_CHECK(d.SetPoint[0] == -100.0, "set point floor");
  for (int i = 1; i <= n - 1; ++i) {
    FUZZ_CHECK(std::isfinite(d.SetPoint[i]), "set point not finite");
    FUZZ_CHECK(d.SetPoint[i] > d.SetPoint[i - 1], "set points not strictly rising");
  }
  FUZZ_CHECK(d.CityIndex >= 1 && d.CityIndex <= barnvent::kOwnLocation, "location");
  for (int b = 1; b <= barnvent::kBins; ++b) {
    FUZZ_CHECK(d.BinUpperBound[b] == d.BinRange[b].High, "bin upper bound not copied");
    FUZZ_CHECK(d.BinHours[b][barnvent::kOwnLocation] >= 0.0, "negative own-location hours");
  }
  for (int k = 1; k <= barnvent::kModels; ++k) {
    for (int s = 1; s <= 7; ++s) FUZZ_CHECK(d.FanCount[k][s] >= 0, "negative fan count");
    for (int p = 1; p <= barnvent::kPressureLevels; ++p) {
      FUZZ_CHECK(d.FanFlow[p][k] > 0.0 && d.FanVer[p][k] > 0.0, "fan data of 0 or less");
    }
  }
  FUZZ_CHECK(d.Elevation >= -500.0, "elevation");
  FUZZ_CHECK(d.UA > 0.0 && d.FP >= 0.0 && d.ElectricityCost > 0.0, "building parameters");
  if (d.HasResult) {
    FUZZ_CHECK(d.SetPointCount == n - 1 && d.RangeCount == 2 * n - 1, "result counts");
    for (const auto* figure :
         {&d.AverageFlow, &d.AveragePower, &d.AverageVer, &d.OverallDuty, &d.YearlyCost}) {
      FUZZ_CHECK(!figure->has_value() || std::isfinite(**figure), "a figure is not finite");
    }
  }
}

class CheckingTerminal : public barnvent::testing::ScriptedTerminal {
 public:
  explicit CheckingTerminal(const DesignData& d) : d_(d) {}

  // The screen model itself is checked; the scripted terminal's copy of it
  // is not needed here.
  void Present(const Screen& screen) override {
    FUZZ_CHECK(screen.WindowLeft() >= 1 && screen.WindowRight() <= Screen::kWidth &&
                   screen.WindowTop() >= 1 && screen.WindowBottom() <= Screen::kHeight &&
                   screen.WindowLeft() <= screen.WindowRight() &&
                   screen.WindowTop() <= screen.WindowBottom(),
               "window off the screen");
    FUZZ_CHECK(screen.CursorColumn() >= 1 && screen.CursorColumn() <= screen.WindowWidth() &&
                   screen.CursorRow() >= 1 && screen.CursorRow() <= screen.WindowHeight(),
               "cursor outside the window");
    FollowScroll(screen);
    if (JustEchoed(screen)) {
      MarkTyped(last_x_, last_y_, static_cast<char32_t>(last_key_));
    } else {
      // A number without a value comes out of the formatting in lower case.
      for (int row = 1; row <= Screen::kHeight; ++row) {
        const std::string_view text = AsciiRow(screen, row);
        for (const char* word : {"nan", "inf"}) {
          for (std::size_t at = text.find(word); at != std::string_view::npos;
               at = text.find(word, at + 1)) {
            FUZZ_CHECK(
                AllTyped(screen, static_cast<int>(at) + 1, row, 3) || ContainsWord(typed_, word),
                (std::string(word) + " on the screen").c_str());
          }
        }
      }
    }
    last_x_ = screen.ScreenCursorX();
    last_y_ = screen.ScreenCursorY();
    last_window_ = {screen.WindowLeft(), screen.WindowTop(), screen.WindowRight(),
                    screen.WindowBottom()};
    at_change_menu_ = screen.ScreenCursorX() == 71 && screen.ScreenCursorY() == 23 &&
                      screen.TextAt(38, 23, 33) == "        Changes <c> or Quit <q>? ";
  }

  Key ReadKey() override {
    FUZZ_CHECK(d_.CityIndex >= 0 && d_.CityIndex <= barnvent::kOwnLocation, "location index");
    FUZZ_CHECK(d_.StageCount >= 0 && d_.StageCount <= barnvent::kMaxStages, "stage count");
    if (at_change_menu_) CheckDesignIsComplete(d_);
    const Key key = ScriptedTerminal::ReadKey();
    Remember(key.ch);
    last_key_ = key.ch;
    return key;
  }

 private:
  // Whether the last key cannot have made the program draw anything new, so
  // that the screen needs no new scan: it was echoed one column left of the
  // cursor, or it was no character and left the cursor where it was (a key
  // that a line or a prompt ignores). Scanning all 2,000 cells at every key
  // would take most of the time of a run.
  bool JustEchoed(const Screen& screen) const {
    const int x = screen.ScreenCursorX();
    const int y = screen.ScreenCursorY();
    const bool printable = last_key_ >= 32 && last_key_ <= 126;
    if (!printable) return x == last_x_ && y == last_y_ && last_key_ != barnvent::kKeyEnter;
    return y == last_y_ && x == last_x_ + 1 &&
           screen.CellAt(last_x_, last_y_).ch == static_cast<char32_t>(last_key_);
  }

  // Echoed characters by cell, as they were echoed: a text on the screen whose
  // every cell still shows the character echoed there was typed, even when
  // it is put together from two lines typed over each other (an empty line
  // moves the answer one row down, onto the rest of a rejected entry).
  void MarkTyped(int col, int row, char32_t ch) {
    if (col < 1 || row < 1) return;
    typed_cells_[static_cast<std::size_t>((row - 1) * Screen::kWidth + col - 1)] = ch;
  }
  // A typed line end on the last row of the window, or an echo into its
  // bottom-right cell, scrolls the window: the marks move up with the text.
  // An echo into the bottom-right cell is marked where it went.
  void FollowScroll(const Screen& screen) {
    const auto [left, top, right, bottom] = last_window_;
    if (last_y_ != bottom || bottom == 0) return;
    const bool printable = last_key_ >= 32 && last_key_ <= 126;
    const bool wrapped = printable && last_x_ == right;
    if (last_key_ != barnvent::kKeyEnter && !wrapped) return;
    if (screen.WindowLeft() != left || screen.WindowTop() != top || screen.WindowRight() != right ||
        screen.WindowBottom() != bottom) {
      return;
    }
    for (int row = top; row < bottom; ++row) {
      for (int col = left; col <= right; ++col) MarkTyped(col, row, MarkAt(col, row + 1));
    }
    for (int col = left; col <= right; ++col) MarkTyped(col, bottom, 0);
    if (wrapped) MarkTyped(last_x_, bottom - 1, static_cast<char32_t>(last_key_));
  }
  char32_t MarkAt(int col, int row) const {
    return typed_cells_[static_cast<std::size_t>((row - 1) * Screen::kWidth + col - 1)];
  }

  bool AllTyped(const Screen& screen, int col, int row, int length) const {
    for (int c = col; c < col + length; ++c) {
      if (typed_cells_[static_cast<std::size_t>((row - 1) * Screen::kWidth + c - 1)] !=
          screen.CellAt(c, row).ch) {
        return false;
      }
    }
    return true;
  }

  // What the keys could have typed on the screen so far: every character
  // typed, and the line as it stands after each Backspace. Nothing
  // is ever taken out, since a line that wrapped in a narrow window keeps its
  // earlier rows on the screen when it is erased. A key read without echo
  // counts as typed too, which only excuses more.
  void Remember(int ch) {
    if (ch >= 32 && ch <= 126) {
      typed_ += static_cast<char>(ch);
      line_ += static_cast<char>(ch);
    } else if (ch == barnvent::kKeyBackspace) {
      if (!line_.empty()) line_.pop_back();
      typed_ += '\n' + line_;
    } else if (ch == barnvent::kKeyEscape || ch == barnvent::kKeyEnter) {
      line_.clear();
      typed_ += '\n';
    }
  }

  const DesignData& d_;
  std::array<char32_t, Screen::kWidth * Screen::kHeight> typed_cells_{};
  std::string typed_;
  std::string line_;
  bool at_change_menu_ = false;
  int last_key_ = 0;
  int last_x_ = 0;
  int last_y_ = 0;
  std::array<int, 4> last_window_{};  // left, top, right, bottom
};

struct Session {
  Session() : terminal(d), console(terminal), keyboard(console) {}
  DesignData d;
  barnvent::ConsoleShared shared;
  CheckingTerminal terminal;
  barnvent::Console console;
  barnvent::Keyboard keyboard;
};

void QueueKeys(CheckingTerminal& terminal, const std::uint8_t* data, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == 0) {
      terminal.Special(i + 1 < size ? data[++i] : 0);
    } else if (byte == 3) {
      terminal.Interrupt();
    } else if (byte == 10) {
      terminal.Keys("\r");
    } else if (byte == 127) {
      terminal.Keys("\b");
    } else {
      const char ch = static_cast<char>(byte);
      terminal.Keys(std::string_view(&ch, 1));
    }
  }
}

// A file the run saved must read back.
void CheckSavedFilesRead(MemoryFileSystem& folder) {
  DesignData d;
  barnvent::SetStartFileNames(d);
  try {
    barnvent::LoadBinTemperatures(d, folder);
    barnvent::LoadFanData(d, folder);
  } catch (const barnvent::RuntimeError& e) {
    FUZZ_CHECK(false, e.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ShippedFiles& shipped = ShippedFiles::Get();
  MemoryFileSystem folder;
  shipped.CopyInto(folder);
  Session s;
  QueueKeys(s.terminal, data, size);
  barnvent::Ui ui{s.d, s.console, s.shared, s.keyboard, folder};
  bool returned = false;
  try {
    barnvent::RunBarnvent(ui);
    returned = true;
  } catch (const barnvent::testing::ScriptExhausted&) {
  } catch (const barnvent::Interrupted&) {
  } catch (const barnvent::RuntimeError& e) {
    // The shipped files are valid and the folder is writable: no file step
    // may fail.
    FUZZ_CHECK(false, e.what());
  }
  if (returned) {
    CheckDesignIsComplete(s.d);
    // The run ends on a cleared screen, light grey on black.
    for (int row = 1; row <= Screen::kHeight; ++row) {
      for (int col = 1; col <= Screen::kWidth; ++col) {
        const barnvent::Cell& cell = s.console.CellAt(col, row);
        FUZZ_CHECK(cell.ch == U' ' && cell.bg == 0, "the last screen is not cleared");
      }
    }
  }
  FUZZ_CHECK(folder.open_count() == 0, "a file was left open");
  if (s.d.FanDataChanged || s.d.TempDataChanged) {
    FUZZ_CHECK(folder.files().size() == 3, "a file was left beside the data files");
    if (!shipped.Unchanged(folder, "Fan_VER.Dat") || !shipped.Unchanged(folder, "OthrTemp.Dat")) {
      CheckSavedFilesRead(folder);
    }
  } else {
    for (const char* name : kDataFiles) {
      FUZZ_CHECK(shipped.Unchanged(folder, name), "a file was changed");
    }
  }
  return 0;
}
