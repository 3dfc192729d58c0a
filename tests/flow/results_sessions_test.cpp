// Whole sessions on the shipped data files whose results screens hold a
// figure that an earlier version showed wrongly or not at all: a stage
// emptied of fans, figures that cannot be true, and figures too wide for
// their place.
//
// The expected figures were not taken from the program: they come from
// tools/season_reference.py (designs stage_one_with_fans,
// stage_one_without_fans and absurd_herd_heat), a separate calculation of
// the same formulas on the same data files. Where each figure stands
// follows from the layout of the results boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/main_sequence.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

using testing::ScriptedTerminal;
using testing::ScriptExhausted;
using testing::TempDir;
using testing::TestUi;

using Script = std::function<void(ScriptedTerminal&)>;

class ResultsSessionTest : public ::testing::Test {
 protected:
  ResultsSessionTest() {
    for (const char* name : {"Bin_Temp.Dat", "OthrTemp.Dat", "Fan_VER.Dat"}) {
      dir_.Write(name,
                 testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
    }
  }

  // Runs the program on `steps` until it waits at the change menu for a key
  // the script does not hold.
  std::unique_ptr<TestUi> Run(const std::vector<Script>& steps) {
    auto t = std::make_unique<TestUi>(folder_);
    for (const Script& step : steps) step(t->terminal);
    EXPECT_THROW(RunBarnvent(t->ui), ScriptExhausted);
    EXPECT_EQ(t->terminal.keys_left(), 0u);
    EXPECT_TEXT(t->terminal.shown(), 38, 23, "        Changes <c> or Quit <q>? ", 4, 0);
    return t;
  }

  TempDir dir_;
  PosixFileSystem folder_{dir_.path()};
};

// The introduction, the building at 100 m (UA 200, FP 20, $0.08, herd heat
// `a` - 50 t - t^2), the shipped catalogue kept.
Script Start(const char* a) {
  return [a](ScriptedTerminal& k) {
    k.Keys("123");
    k.Line("100").Line("200").Line("20").Line("0.08");
    k.Line(a).Line("-50").Line("-1").Keys("nn");
    k.Keys("n");
  };
}

// The stage dialogue after its guidance: each stage's lines, then n for the
// rest, then the set points, kept.
Script Stages(std::vector<const char*> stages, std::vector<const char*> set_points) {
  return [stages, set_points](ScriptedTerminal& k) {
    k.Keys("x");
    for (const char* line : stages) k.Line(line);
    for (const char* sp : set_points) k.Line(sp);
    k.Keys("n");
  };
}

const Script kSouthBend = [](ScriptedTerminal& k) { k.Keys("dy"); };
const Script kChangeFans = [](ScriptedTerminal& k) { k.Keys("cf"); };

// `text` right-justified in a field of `width` that ends at column `end`.
::testing::AssertionResult FieldEndingAt(const Screen& s, int end, int row, const char* text,
                                         int width, int fg) {
  const std::string field = PadLeft(text, width);
  return testing::TextAt(s, end - static_cast<int>(field.size()) + 1, row, field, fg, 0);
}

// A two-stage results screen: the stage air flows (box 2, rows 8 and 9,
// ending at column 77), the VERs (box 4, rows 14 and 15) and the summary
// figures (box 5, ending at column 59).
struct TwoStageFigures {
  const char* name;
  const char* flows[2];
  const char* vers[2];
  const char* average_flow;
  const char* duty;
  const char* cost;
  const char* average_ver;
};

void ExpectTwoStageFigures(const Screen& s, const TwoStageFigures& f) {
  SCOPED_TRACE(f.name);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(FieldEndingAt(s, 77, 7 + i, f.flows[i - 1], 8, 15)) << "Q " << i;
    EXPECT_TRUE(FieldEndingAt(s, 77, 13 + i, f.vers[i - 1], 8, 7)) << "V " << i;
  }
  EXPECT_TRUE(FieldEndingAt(s, 59, 12, f.average_flow, 8, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 14, f.duty, 7, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 17, f.cost, 8, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 19, f.average_ver, 7, 15));
}

// tools/season_reference.py stage_one_without_fans: Q V Summary
const TwoStageFigures kWithoutFans = {"stage 1 without fans",
                                      {"0.00", "10.38"},
                                      {"0.000", "9.440"},
                                      "7.77",
                                      "0.7487",
                                      "576.92",
                                      "9.44"};
// tools/season_reference.py stage_one_with_fans: Q V Summary
const TwoStageFigures kWithFans = {"stage 1 with 2 fans of b",
                                   {"2.02", "12.40"},
                                   {"4.950", "8.225"},
                                   "7.65",
                                   "0.6169",
                                   "703.88",
                                   "7.62"};

// A stage left without fans shows a VER of 0 however many selections gave it
// fans before: first without, then with two fans of b, then without again.
TEST_F(ResultsSessionTest, StageWithoutFansShowsNoVerOfAnEarlierSelection) {
  const Script without = Stages({"b0", "n", "g1", "n", "n", "n", "n", "n"}, {"10"});
  const Script with = Stages({"b2", "n", "g1", "n", "n", "n", "n", "n"}, {"10"});
  struct Case {
    const char* name;
    std::vector<Script> steps;
    const TwoStageFigures& expected;
  } const kCases[] = {
      {"first pass", {Start("5000"), without, kSouthBend}, kWithoutFans},
      {"fans given", {Start("5000"), without, kSouthBend, kChangeFans, with}, kWithFans},
      {"fans taken away again",
       {Start("5000"), without, kSouthBend, kChangeFans, with, kChangeFans, without},
       kWithoutFans},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<TestUi> t = Run(c.steps);
    ExpectTwoStageFigures(t->terminal.shown(), c.expected);
  }
}

// Own hours of 1000 in every bin add up to 15000: the results screen says so
// on its last row, with the count of the other warning (the last range's
// probability, -0.136009, is below 0).
TEST_F(ResultsSessionTest, OverfullYearIsWarnedOfOnTheResultsScreen) {
  const Script own_year = [](ScriptedTerminal& k) {
    k.Keys("kn");
    for (int b = 1; b <= kBins; ++b) k.Line("1000");
    k.Keys("y");
  };
  const std::unique_ptr<TestUi> t =
      Run({Start("5000"), Stages({"b2", "n", "g1", "n", "n", "n", "n", "n"}, {"20"}), own_year});
  const Screen& s = t->terminal.shown();
  EXPECT_TEXT(s, 24, 16, "-0.136009", 3, 0);
  const std::string line = "Bin hours add up to 15000, not 8760 (+1 more)";
  EXPECT_TEXT(s, 80 - static_cast<int>(line.size()), 25, line, 13, 0);
  EXPECT_TRUE(testing::BlankAt(s, 1, 25, 80 - static_cast<int>(line.size()) - 1));
}

// The mark a field shows in place of a figure too wide for it: the field's
// text without its blanks.
std::string MarkIn(const Screen& s, int col, int row, int width) {
  std::string text = s.TextAt(col, row, width);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// Whether some row shows `text` whole.
bool ShownSomewhere(const Screen& s, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (s.RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

// With a herd heat of -1e25 W the balance temperatures have 21 and 22 digits
// before the point: too wide for box 1 and box 3. Each field shows a mark,
// and the same mark stands on a free row below with the whole figure; every
// other figure keeps its place and the screen does not scroll.
TEST_F(ResultsSessionTest, AbsurdHerdHeatShowsEveryFigureWhole) {
  const std::unique_ptr<TestUi> t =
      Run({Start("-1e25"), Stages({"b2", "n", "g1", "n", "h2", "n", "n", "n", "n"}, {"10", "15"}),
           kSouthBend});
  const Screen& s = t->terminal.shown();
  struct Place {
    int col, row, width;
  };
  struct Case {
    const char* name;
    const char* figure;         // tools/season_reference.py absurd_herd_heat
    std::vector<Place> places;  // box 1 first, then the bounds in box 3
    // tools/season_reference.py absurd_herd_heat: T
  } const kCases[] = {
      {"T(1,1)", "3726382787620148609024.00", {{37, 7, 8}, {14, 14, 7}, {1, 15, 9}}},
      {"T(1,2)", "651767690473549725696.00", {{45, 7, 8}, {14, 15, 7}, {1, 16, 9}}},
      {"T(2,2)", "651767690473549725696.00", {{45, 8, 8}, {14, 16, 7}, {1, 17, 9}}},
      {"T(2,3)", "234536606579394641920.00", {{53, 8, 8}, {14, 17, 7}, {1, 18, 9}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string mark = MarkIn(s, c.places[0].col, c.places[0].row, c.places[0].width);
    ASSERT_EQ(mark.substr(0, 1), "*") << testing::DumpText(s);
    for (const Place& p : c.places) {
      // Column 1 of box 3 is its frame.
      const int col = p.col == 1 ? 2 : p.col;
      EXPECT_EQ(MarkIn(s, col, p.row, p.width - (col - p.col)), mark) << "row " << p.row;
    }
    EXPECT_TRUE(ShownSomewhere(s, mark + " " + c.figure)) << testing::DumpText(s);
  }
  // Every other figure in its place, as for any design.
  // tools/season_reference.py absurd_herd_heat: Q
  const char* flows[] = {"2.02", "12.40", "34.78"};
  // tools/season_reference.py absurd_herd_heat: V
  const char* vers[] = {"4.950", "8.225", "9.134"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(FieldEndingAt(s, 77, 6 + i, flows[i - 1], 8, 15)) << "Q " << i;
    EXPECT_TRUE(FieldEndingAt(s, 77, 13 + i, vers[i - 1], 8, 7)) << "V " << i;
  }
  // tools/season_reference.py absurd_herd_heat: P
  const char* probabilities[] = {"1.000000", "0.000000", "0.000000", "0.000000", "0.000000"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_TRUE(FieldEndingAt(s, 31, 13 + r, probabilities[r - 1], 8, 3)) << "P " << r;
  }
  EXPECT_TRUE(FieldEndingAt(s, 31, 7, "10.0", 6, 11));
  EXPECT_TRUE(FieldEndingAt(s, 31, 8, "15.0", 6, 11));
  EXPECT_TRUE(FieldEndingAt(s, 59, 12, "2.02", 8, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 14, "0.0581", 7, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 17, "285.98", 8, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 19, "4.95", 7, 15));
  // Nothing scrolled: the frames stand where three stages put them.
  EXPECT_EQ(s.CellAt(25, 4).ch, kFrameTopLeft);
  EXPECT_EQ(s.CellAt(1, 10).ch, kFrameTopLeft);
  EXPECT_EQ(s.CellAt(35, 19).ch, kFrameBottomRight);
  EXPECT_EQ(s.CellAt(80, 24).ch, kFrameBottomRight);
}

// The first design of the README, and the designs above, are sound: their
// last row stays empty.
TEST_F(ResultsSessionTest, SoundDesignsHaveNoWarning) {
  const Script readme_building = [](ScriptedTerminal& k) {
    k.Keys("123");
    k.Line("300").Line("900").Line("40").Line("0.10");
    k.Line("1200").Line("-15").Line("0.2").Keys("nn");
    k.Keys("n");
  };
  struct Case {
    const char* name;
    std::vector<Script> steps;
  } const kCases[] = {
      {"the README's first design",
       {readme_building, Stages({"c2", "n", "e2", "n", "g2", "n", "n", "n", "n"}, {"12", "18"}),
        kSouthBend}},
      {"two stages in South Bend",
       {Start("5000"), Stages({"b2", "n", "g1", "n", "n", "n", "n", "n"}, {"10"}), kSouthBend}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<TestUi> t = Run(c.steps);
    EXPECT_TRUE(testing::BlankAt(t->terminal.shown(), 1, 25, 79));
  }
}

}  // namespace
}  // namespace barnvent
