// Long use: one whole run of the program over the shipped data files, with
// 200 passes through the change menu after the first pass, each pass changing
// every group in turn (building parameters, weather with the own location's
// hours typed again, the fan stages with their set points, and the set
// points) and typing the same inputs as the first pass. Every report must then
// be the first report again, cell for cell and figure for figure, and the
// memory the run holds must not grow from pass 20 to pass 200.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/keyboard.hpp"
#include "data/design_data.hpp"
#include "flow/main_sequence.hpp"
#include "screens/ui.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define BARNVENT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BARNVENT_ASAN 1
#endif
#endif
#ifdef BARNVENT_ASAN
// The sanitizer allocator's count of the bytes allocated and not yet freed
// (declared here: GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace barnvent {
namespace {

using testing::ScriptedTerminal;
using testing::TempDir;

constexpr int kPasses = 200;
constexpr int kEarlyPass = 20;
constexpr int kGroups = 4;

// Bytes of heap the process holds: the sanitizer's allocator keeps its own
// count, glibc's is read from mallinfo2 (small blocks plus mapped ones).
std::size_t HeapInUse() {
#ifdef BARNVENT_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// The own location's hours typed at every weather change.
constexpr const char* kOwnHours[] = {"0",   "12",   "30",   "95",   "240", "410", "650", "880",
                                     "990", "1210", "1300", "1050", "520", "70",  "3"};

void TypeBuilding(ScriptedTerminal& keys) {
  keys.Line("250").Line("1200").Line("35").Line("0.08");  // the four windows
  keys.Line("1500").Line("-20").Line("0.5");              // the coefficients
  keys.Keys("nn");                                        // no corrections
}

void TypeStagesAndSetPoints(ScriptedTerminal& keys) {
  keys.Keys("g");                        // leaves the guidance
  keys.Line("a").Line("2").Line("n");    // stage 1: 2 of a
  keys.Line("b").Line("2").Line("n");    // stage 2: and 2 of b
  keys.Line("c3").Line("n");             // stage 3: and 3 of c
  keys.Line("n").Line("n").Line("n");    // stages 4 to 6
  keys.Line("12").Line("18").Keys("n");  // the set points
}

void TypeSetPoints(ScriptedTerminal& keys) { keys.Line("12").Line("18").Keys("n"); }

void TypeWeather(ScriptedTerminal& keys) {
  keys.Keys("bn");  // looks at Denver, and not for this design
  keys.Keys("kn");  // the own location, with new hours
  for (const char* hours : kOwnHours) keys.Line(hours);
  keys.Keys("y");
}

// The scripted terminal, told each time the change menu asks its first
// question with every key given so far used up.
class MenuWatchingTerminal : public ScriptedTerminal {
 public:
  std::function<void(const Screen&)> at_change_menu;

  void Present(const Screen& screen) override {
    ScriptedTerminal::Present(screen);
    at_menu_ = screen.ScreenCursorX() == 71 && screen.ScreenCursorY() == 23 &&
               screen.TextAt(38, 23, 33) == "        Changes <c> or Quit <q>? ";
  }

  Key ReadKey() override {
    if (at_menu_ && keys_left() == 0) {
      at_menu_ = false;
      at_change_menu(shown());
    }
    return ScriptedTerminal::ReadKey();
  }

 private:
  bool at_menu_ = false;
};

// The figures a report shows.
struct Figures {
  Table2<double, 1, 5, 1, 6> balance;
  Table<double, 1, 15> probability;
  Table2<double, 1, 3, 1, 6> flow;
  Table<double, 1, 6> ver;
  std::optional<double> average_flow, duty, cost, average_ver;
  bool operator==(const Figures&) const = default;
};

Figures FiguresOf(const DesignData& d) {
  return {d.BalanceTemp, d.RangeProbability, d.StageFlow,  d.StageVer,
          d.AverageFlow, d.OverallDuty,      d.YearlyCost, d.AverageVer};
}

// Whether two cells look the same: the same character on the same
// background, in the same colour unless it is a blank.
bool LookAlike(const Cell& a, const Cell& b) {
  return a.ch == b.ch && a.bg == b.bg && (a.ch == U' ' || a.fg == b.fg);
}

// The first cell where two screens look different, as "(col, row): row
// text", or "".
std::string FirstDifference(const Screen& a, const Screen& b) {
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col) {
      if (!LookAlike(a.CellAt(col, row), b.CellAt(col, row))) {
        return "(" + std::to_string(col) + ", " + std::to_string(row) + "): " + b.RowText(row);
      }
    }
  }
  return "";
}

TEST(LongUse, TwoHundredPassesThroughEveryGroupGiveTheFirstReportWithoutGrowingMemory) {
  TempDir dir;
  for (const char* name : {"Bin_Temp.Dat", "OthrTemp.Dat", "Fan_VER.Dat"}) {
    dir.Write(name, testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
  }
  PosixFileSystem folder(dir.path());

  MenuWatchingTerminal keys;
  Console console(keys);
  Keyboard keyboard(console);
  DesignData d;
  ConsoleShared shared;
  Ui ui{d, console, shared, keyboard, folder};

  // The first pass, with the same inputs as every change pass.
  keys.Keys("123");
  TypeBuilding(keys);
  keys.Keys("n");  // the fan data stay as they are
  TypeStagesAndSetPoints(keys);
  TypeWeather(keys);

  std::optional<Screen> first_report;
  Figures first_figures;
  int reports = 0;    // reports shown so far, the first one included
  int differing = 0;  // reports unlike the first
  std::size_t heap_early = 0, heap_late = 0;
  keys.at_change_menu = [&](const Screen& shown) {
    ++reports;
    if (!first_report) {
      first_report = shown;
      first_figures = FiguresOf(d);
    } else {
      const bool same_figures = FiguresOf(d) == first_figures;
      const std::string where = FirstDifference(*first_report, shown);
      if ((!same_figures || !where.empty()) && ++differing <= 3) {
        ADD_FAILURE() << "report " << reports << " differs from the first"
                      << (same_figures ? "" : " in its figures") << " " << where;
      }
    }
    // Report 1 + 4p closes pass p.
    const int pass = (reports - 1) / kGroups;
    if ((reports - 1) % kGroups == 0) {
      if (pass == kEarlyPass) heap_early = HeapInUse();
      if (pass == kPasses) heap_late = HeapInUse();
    }
    if (pass == kPasses) {
      keys.Keys("q").Keys("n");  // quit; the own hours are not saved
      return;
    }
    switch ((reports - 1) % kGroups) {
      case 0:
        keys.Keys("cb");
        TypeBuilding(keys);
        break;
      case 1:
        keys.Keys("cw");
        TypeWeather(keys);
        break;
      case 2:
        keys.Keys("cf");
        TypeStagesAndSetPoints(keys);
        break;
      default:
        keys.Keys("cs");
        TypeSetPoints(keys);
        break;
    }
  };

  RunBarnvent(ui);

  EXPECT_EQ(keys.keys_left(), 0u);
  EXPECT_EQ(reports, 1 + kPasses * kGroups);
  EXPECT_EQ(differing, 0);
  // The first report is a real one: three stages over the own location.
  ASSERT_TRUE(first_report.has_value());
  EXPECT_EQ(d.StageCount, 3);
  EXPECT_EQ(d.CityIndex, kOwnLocation);
  EXPECT_EQ(d.BinHours[10][kOwnLocation], 1210.0);
  EXPECT_TRUE(d.HasResult);
  EXPECT_TRUE(first_figures.average_flow.has_value());
  EXPECT_EQ(first_report->TextAt(39, 11, 19), "Average Ventilation");
  EXPECT_TRUE(d.TempDataChanged);
  EXPECT_EQ(dir.Read("OthrTemp.Dat"), testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) /
                                                        "data" / "OthrTemp.Dat"));

  EXPECT_GT(heap_early, 0u);
  EXPECT_LE(heap_late, heap_early)
      << "the run held " << heap_early << " bytes after pass " << kEarlyPass << " and " << heap_late
      << " after pass " << kPasses;
  ::testing::Test::RecordProperty("heap_bytes_after_pass_20", std::to_string(heap_early));
  ::testing::Test::RecordProperty("heap_bytes_after_pass_200", std::to_string(heap_late));
}

}  // namespace
}  // namespace barnvent
