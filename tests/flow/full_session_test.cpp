// One whole session with the shipped data files, from the introduction to the
// quit: every input screen of the first pass, then a change of each group, a
// results screen after each, and the save dialogues at the end.
//
// The expected figures were not taken from the program. They come from
// tools/season_reference.py, a separate calculation written from the
// formulas of the stage table and the season calculation (stage air flow
// and VER, site pressure and air density, balance temperatures, fractions of
// the year below them, range probabilities, season averages, cost and duty),
// reading the same data files:
//
//   tools/season_reference.py three_stages_denver
//       three_stages_denver_new_set_points three_stages_orlando_new_set_points
//       two_stages_orlando two_stages_orlando_at_1200_m
//
// Its output, as the results screen writes each figure, is copied into
// kReports below (tests/tools/season_reference_copies_test.py checks the
// copies against the tool). Where each figure stands follows from the layout of the
// results boxes.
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

// The figures of one results screen, as written (leading blanks removed).
struct Report {
  const char* name;
  int n;
  std::vector<const char*> set_points;     // SP(1)..SP(N-1), Real 7:1
  std::vector<const char*> balance;        // T(1,1), T(1,2), T(2,2), T(2,3), ...; Real 8:2
  std::vector<const char*> flows;          // Q(1)..Q(N), Real 8:2
  std::vector<const char*> probabilities;  // P(1)..P(2N-1), Real 8:6
  std::vector<const char*> vers;           // V(1)..V(N), Real 8:3
  const char* average_flow;                // Real 8:2
  const char* duty;                        // Real 7:4
  const char* cost;                        // Real 8:2
  const char* average_ver;                 // Real 7:2
};

// tools/season_reference.py output for the five designs of the session.
const Report kReports[] = {
    // tools/season_reference.py three_stages_denver: all
    {"first pass: three stages, Denver",
     3,
     {"5.0", "12.0"},
     {"4.39", "4.75", "11.78", "11.90"},
     {"6.01", "15.45", "36.21"},
     {"0.327582", "0.011687", "0.200374", "0.003478", "0.456879"},
     {"5.038", "6.197", "7.717"},
     "21.82",
     "0.6027",
     "2150.28",
     "7.11"},
    // tools/season_reference.py three_stages_denver_new_set_points: all
    {"set points changed to 8 and 16",
     3,
     {"8.0", "16.0"},
     {"7.40", "7.76", "15.79", "15.91"},
     {"6.01", "15.45", "36.21"},
     {"0.415976", "0.010263", "0.227809", "0.003752", "0.342200"},
     {"5.038", "6.197", "7.717"},
     "18.62",
     "0.5142",
     "1893.85",
     "6.89"},
    // tools/season_reference.py three_stages_orlando_new_set_points: all
    {"location changed to Orlando",
     3,
     {"8.0", "16.0"},
     {"7.40", "7.76", "15.79", "15.91"},
     {"6.01", "15.45", "36.21"},
     {"0.025552", "0.002631", "0.156221", "0.004614", "0.810981"},
     {"5.038", "6.197", "7.717"},
     "32.08",
     "0.8859",
     "2976.23",
     "7.55"},
    // tools/season_reference.py two_stages_orlando: all
    {"fan selection changed to two stages, set point 16",
     2,
     {"16.0"},
     {"15.38", "15.79"},
     {"5.10", "15.48"},
     {"0.168119", "0.016075", "0.815806"},
     {"5.420", "7.586"},
     "13.65",
     "0.8819",
     "1294.26",
     "7.39"},
    // tools/season_reference.py two_stages_orlando_at_1200_m: all
    {"building changed to an elevation of 1200 m",
     2,
     {"16.0"},
     {"15.30", "15.76"},
     {"5.10", "15.48"},
     {"0.165169", "0.017979", "0.816852"},
     {"5.420", "7.586"},
     "13.67",
     "0.8832",
     "1295.80",
     "7.39"},
};

void Building(ScriptedTerminal& k, const char* elevation) {
  k.Line(elevation).Line("300").Line("20").Line("0.08");
  k.Line("5000").Line("-50").Line("-1");
  k.Keys("nn");  // no correction, no new coefficients
}

// The session, cut at the waits of the change menu: step i ends with the
// change menu waiting over report i.
const std::function<void(ScriptedTerminal&)> kSteps[] = {
    [](ScriptedTerminal& k) {
      k.Keys("123");  // the introduction
      Building(k, "200");
      // Model a typed again with its own values: the catalogue counts as
      // changed, and the figures stay those of the shipped file.
      k.Keys("a").Line("0.59").Line("0.51").Line("0.42");
      k.Line("4.72").Line("3.98").Line("3.19").Keys("n");
      k.Keys("a");                        // leaves the guidance; the stage dialogue must not see it
      k.Line("b3").Line("c2").Line("n");  // stage 1: 3 of b, 2 of c
      k.Line("e2").Line("n");             // stage 2: 2 of e more
      k.Line("g2").Line("n");             // stage 3: 2 of g more
      k.Line("n").Line("n").Line("n");    // stages 4 to 6 unused
      // -100 is not above the floor and 5 twice not rising: both refused.
      k.Line("-100").Line("5").Line("5").Line("12").Keys("y");
      k.Line("5").Line("12").Keys("n");
      k.Keys("z");   // not a location: the bell
      k.Keys("an");  // Tucson shown, not taken
      k.Keys("kn");  // own data entered anew ...
      for (int b = 1; b <= kBins; ++b) k.Line(std::to_string(10 * b));
      k.Keys("n");   // ... but not taken
      k.Keys("by");  // Denver
    },
    [](ScriptedTerminal& k) { k.Keys("cs").Line("8").Line("16").Keys("n"); },
    [](ScriptedTerminal& k) { k.Keys("cwcy"); },
    [](ScriptedTerminal& k) {
      k.Keys("cf").Keys("x");  // the guidance and its key
      k.Line("d2").Line("n");  // stage 1: 2 of d
      k.Line("g1").Line("n");  // stage 2: 1 of g more
      for (int s = 3; s <= 6; ++s) k.Line("n");
      k.Line("16").Keys("n");  // the one set point
    },
    [](ScriptedTerminal& k) {
      k.Keys("cb");
      Building(k, "1200");
    },
    [](ScriptedTerminal& k) { k.Keys("q").Keys("n").Keys("y"); },  // fans not saved, hours saved
};

class FullSessionTest : public ::testing::Test {
 protected:
  FullSessionTest() {
    for (const char* name : {"Bin_Temp.Dat", "OthrTemp.Dat", "Fan_VER.Dat"}) {
      dir_.Write(name, Shipped(name));
    }
  }

  static std::string Shipped(const std::string& name) {
    return testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name);
  }

  // Runs the program on the first `steps` steps of the session; with fewer
  // than all, until it waits at the change menu for a key the script does not
  // hold.
  std::unique_ptr<TestUi> Run(int steps) {
    auto t = std::make_unique<TestUi>(folder_);
    for (int i = 0; i < steps; ++i) kSteps[i](t->terminal);
    if (steps < static_cast<int>(std::size(kSteps))) {
      EXPECT_THROW(RunBarnvent(t->ui), ScriptExhausted) << "after step " << steps;
    } else {
      RunBarnvent(t->ui);
    }
    return t;
  }

  TempDir dir_;
  PosixFileSystem folder_{dir_.path()};
};

// `text` right-justified in a field of `width` that ends at column `end`.
::testing::AssertionResult FieldEndingAt(const Screen& s, int end, int row, const char* text,
                                         int width, int fg) {
  const std::string field = PadLeft(text, width);
  return testing::TextAt(s, end - static_cast<int>(field.size()) + 1, row, field, fg, 0);
}

void ExpectReport(const Screen& s, const Report& r) {
  const int n = r.n;
  const int sp = n - 1;
  const int x1 = 49 - 8 * n;
  const int y1 = 6 - sp;
  SCOPED_TRACE(r.name);
  ASSERT_EQ(static_cast<int>(r.set_points.size()), sp);
  // Box 1: set point i on row y1 + 2 + i; its value ends at column x1 + 6
  // (column x1 is the frame's), T(i, i) at x1 + 19 + 8(i - 1), T(i, i + 1)
  // eight columns further.
  for (int i = 1; i <= sp; ++i) {
    const int row = y1 + 2 + i;
    EXPECT_TRUE(FieldEndingAt(s, x1 + 6, row, r.set_points[i - 1], 6, 11)) << "SP " << i;
    EXPECT_TRUE(FieldEndingAt(s, x1 + 19 + 8 * (i - 1), row, r.balance[2 * i - 2], 8, 7))
        << "T " << i << "," << i;
    EXPECT_TRUE(FieldEndingAt(s, x1 + 27 + 8 * (i - 1), row, r.balance[2 * i - 1], 8, 7))
        << "T " << i << "," << i + 1;
  }
  // Box 2: stage i's air flow on row 8 - S + i, ending at column 77.
  for (int i = 1; i <= n; ++i) {
    EXPECT_TRUE(testing::TextAt(s, 64, 8 - sp + i, FormatInteger(i, 3) + " : ", 15, 0));
    EXPECT_TRUE(FieldEndingAt(s, 77, 8 - sp + i, r.flows[i - 1], 8, 15)) << "Q " << i;
  }
  // Box 3: range r on row 13 + r, its bounds ending at columns 9 and 20, its
  // probability at columns 24 to 31.
  const int ranges = 2 * sp + 1;
  ASSERT_EQ(static_cast<int>(r.probabilities.size()), ranges);
  for (int range = 1; range <= ranges; ++range) {
    const int row = 13 + range;
    if (range == 1) {
      EXPECT_TRUE(testing::TextAt(s, 2, row, " minimum to ", 7, 0));
      EXPECT_TRUE(FieldEndingAt(s, 20, row, r.balance[0], 7, 7));
    } else if (range == ranges) {
      EXPECT_TRUE(FieldEndingAt(s, 9, row, r.balance[2 * sp - 1], 8, 7));
      EXPECT_TRUE(testing::TextAt(s, 10, row, " to maximum : ", 7, 0));
    } else {
      EXPECT_TRUE(FieldEndingAt(s, 9, row, r.balance[range - 2], 8, 7)) << "range " << range;
      EXPECT_TRUE(FieldEndingAt(s, 20, row, r.balance[range - 1], 7, 7)) << "range " << range;
    }
    EXPECT_TRUE(FieldEndingAt(s, 31, row, r.probabilities[range - 1], 8, 3)) << "P " << range;
  }
  EXPECT_EQ(s.CellAt(1, 14 + ranges).ch, kFrameBottomLeft);
  // Box 4: stage i's VER on row 13 + i, ending at column 77.
  for (int i = 1; i <= n; ++i) {
    EXPECT_TRUE(FieldEndingAt(s, 77, 13 + i, r.vers[i - 1], 8, 7)) << "V " << i;
  }
  EXPECT_EQ(s.CellAt(80, 14 + n).ch, kFrameBottomRight);
  // Box 5: the four figures end at column 59.
  EXPECT_TRUE(testing::TextAt(s, 39, 12, " rate, m3/s: ", 15, 0));
  EXPECT_TRUE(FieldEndingAt(s, 59, 12, r.average_flow, 8, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 14, r.duty, 7, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 17, r.cost, 8, 15));
  EXPECT_TRUE(FieldEndingAt(s, 59, 19, r.average_ver, 7, 15));
}

TEST_F(FullSessionTest, EveryReportShowsTheIndependentlyCalculatedFigures) {
  for (int step = 1; step <= static_cast<int>(std::size(kReports)); ++step) {
    const std::unique_ptr<TestUi> t = Run(step);
    EXPECT_EQ(t->terminal.keys_left(), 0u) << "after step " << step;
    ExpectReport(t->terminal.shown(), kReports[step - 1]);
    // The change menu waits in the lower right corner over the report.
    EXPECT_TEXT(t->terminal.shown(), 38, 23, "        Changes <c> or Quit <q>? ", 4, 0);
  }
}

TEST_F(FullSessionTest, FirstPassKeepsEveryAnswerWhereItBelongs) {
  const std::unique_ptr<TestUi> t = Run(1);
  const DesignData& d = t->d;
  // The key that left the guidance did not reach the stage dialogue.
  EXPECT_EQ(d.FanCount[1][1], 0);
  EXPECT_EQ(d.StageCount, 3);
  EXPECT_EQ(d.SetPoint[0], -100.0);
  EXPECT_EQ(d.SetPoint[1], 5.0);
  EXPECT_EQ(d.SetPoint[2], 12.0);
  EXPECT_EQ(d.CityIndex, 2);
  EXPECT_TRUE(d.FanDataChanged);
  EXPECT_TRUE(d.TempDataChanged);
  for (int b = 1; b <= kBins; ++b) EXPECT_EQ(d.BinHours[b][kOwnLocation], 10.0 * b) << "bin " << b;
  // -100, the second 5 and z rang the bell; nothing else did.
  EXPECT_EQ(t->terminal.bells(), 3);
}

TEST_F(FullSessionTest, QuitSavesOnlyTheDataTheUserAgreedTo) {
  const std::unique_ptr<TestUi> t = Run(static_cast<int>(std::size(kSteps)));
  EXPECT_EQ(t->terminal.keys_left(), 0u);
  EXPECT_EQ(dir_.Read("Fan_VER.Dat"), Shipped("Fan_VER.Dat"));
  std::string own;
  for (int b = 1; b <= kBins; ++b) own += PadLeft(std::to_string(10 * b), 5);
  EXPECT_EQ(dir_.Read("OthrTemp.Dat"), own + "\r\n");
  EXPECT_EQ(dir_.Read("Bin_Temp.Dat"), Shipped("Bin_Temp.Dat"));
  // The run ends on a cleared screen.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_TRUE(testing::TextAt(t->console, 1, row, std::string(80, ' '), 7, 0)) << "row " << row;
  }
}

}  // namespace
}  // namespace barnvent
