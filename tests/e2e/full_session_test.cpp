// One whole session with the real program in tmux and the shipped data:
// the introduction, every input screen of the first pass, the results, a
// change of the set points and a change to the own location with hours
// typed anew, each with its new results, then quitting with the hours saved.
//
// The expected results screens were not taken from the program. They are
// the layout that tools/season_reference.py, a calculation of its own
// written from the formulas of the stage table and the season calculation,
// prints for the same designs:
//
//   tools/season_reference.py --screen e2e_south_bend
//       e2e_south_bend_new_set_points e2e_own_hours
//
// Rows 1 to 20 of each are copied below; the change menu covers the lower
// right corner from row 21 on.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_journey.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

// tools/season_reference.py --screen e2e_south_bend, rows 1 to 20.
const char* const kSouthBend[20] = {
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
    "                        ╔═══════════════════════════════════╗ ╔════════════════╗",
    "                        ║               Ventilation Stages  ║ ║  Ventilation   ║",
    "                        ║Set Point       1       2       3  ║ ║  Stages, m3/s  ║",
    "                        ║  12.0        11.77   11.93        ║ ║  1 :     2.98  ║",
    "                        ║  18.0                17.94   17.98║ ║  2 :    12.42  ║",
    "                        ╚═══════════════════════════════════╝ ║  3 :    33.18  ║",
    "╔═════════════════════════════════╗ ╔═══════════════════════╗ ╚════════════════╝",
    "║    Probabilities of outdoor     ║ ║ Average Ventilation   ║ ╔════════════════╗",
    "║     air temperature ranges.     ║ ║  rate, m3/s:    13.86 ║ ║    Fan Stage   ║",
    "║                                 ║ ║                       ║ ║   VER, m3/skW  ║",
    "║ minimum to   11.77 : 0.525760   ║ ║ Duty Factor:   0.4178 ║ ║  1 :    5.130  ║",
    "║   11.77 to   11.93 : 0.004089   ║ ║                       ║ ║  2 :    6.602  ║",
    "║   11.93 to   17.94 : 0.160059   ║ ║ Yearly cost to        ║ ║  3 :    8.132  ║",
    "║   17.94 to   17.98 : 0.001131   ║ ║  ventilate: $ 1643.01 ║ ╚════════════════╝",
    "║   17.98 to maximum : 0.308962   ║ ║                       ║                   ",
    "╚═════════════════════════════════╝ ║ Average VER:     7.39 ║                   ",
    "                                    ╚═══════════════════════╝                   ",
};

// tools/season_reference.py --screen e2e_south_bend_new_set_points, rows 1 to 20.
const char* const kSouthBendNewSetPoints[20] = {
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
    "                        ╔═══════════════════════════════════╗ ╔════════════════╗",
    "                        ║               Ventilation Stages  ║ ║  Ventilation   ║",
    "                        ║Set Point       1       2       3  ║ ║  Stages, m3/s  ║",
    "                        ║  10.0         9.76    9.93        ║ ║  1 :     2.98  ║",
    "                        ║  20.0                19.94   19.98║ ║  2 :    12.42  ║",
    "                        ╚═══════════════════════════════════╝ ║  3 :    33.18  ║",
    "╔═════════════════════════════════╗ ╔═══════════════════════╗ ╚════════════════╝",
    "║    Probabilities of outdoor     ║ ║ Average Ventilation   ║ ╔════════════════╗",
    "║     air temperature ranges.     ║ ║  rate, m3/s:    13.12 ║ ║    Fan Stage   ║",
    "║                                 ║ ║                       ║ ║   VER, m3/skW  ║",
    "║ minimum to    9.76 : 0.476558   ║ ║ Duty Factor:   0.3954 ║ ║  1 :    5.130  ║",
    "║    9.76 to    9.93 : 0.004434   ║ ║                       ║ ║  2 :    6.602  ║",
    "║    9.93 to   19.94 : 0.267083   ║ ║ Yearly cost to        ║ ║  3 :    8.132  ║",
    "║   19.94 to   19.98 : 0.001107   ║ ║  ventilate: $ 1586.82 ║ ╚════════════════╝",
    "║   19.98 to maximum : 0.250818   ║ ║                       ║                   ",
    "╚═════════════════════════════════╝ ║ Average VER:     7.24 ║                   ",
    "                                    ╚═══════════════════════╝                   ",
};

// tools/season_reference.py --screen e2e_own_hours, rows 1 to 20.
const char* const kOwnHours[20] = {
    "                                                                                ",
    "                                                                                ",
    "                                                                                ",
    "                        ╔═══════════════════════════════════╗ ╔════════════════╗",
    "                        ║               Ventilation Stages  ║ ║  Ventilation   ║",
    "                        ║Set Point       1       2       3  ║ ║  Stages, m3/s  ║",
    "                        ║  10.0         9.76    9.93        ║ ║  1 :     2.98  ║",
    "                        ║  20.0                19.94   19.98║ ║  2 :    12.42  ║",
    "                        ╚═══════════════════════════════════╝ ║  3 :    33.18  ║",
    "╔═════════════════════════════════╗ ╔═══════════════════════╗ ╚════════════════╝",
    "║    Probabilities of outdoor     ║ ║ Average Ventilation   ║ ╔════════════════╗",
    "║     air temperature ranges.     ║ ║  rate, m3/s:    20.10 ║ ║    Fan Stage   ║",
    "║                                 ║ ║                       ║ ║   VER, m3/skW  ║",
    "║ minimum to    9.76 : 0.241677   ║ ║ Duty Factor:   0.6059 ║ ║  1 :    5.130  ║",
    "║    9.76 to    9.93 : 0.003501   ║ ║                       ║ ║  2 :    6.602  ║",
    "║    9.93 to   19.94 : 0.273521   ║ ║ Yearly cost to        ║ ║  3 :    8.132  ║",
    "║   19.94 to   19.98 : 0.001130   ║ ║  ventilate: $ 2296.75 ║ ╚════════════════╝",
    "║   19.98 to maximum : 0.480171   ║ ║                       ║                   ",
    "╚═════════════════════════════════╝ ║ Average VER:     7.67 ║                   ",
    "                                    ╚═══════════════════════╝                   ",
};

// Whether rows 1 to 20 show `expected` and rows 21 to 25 nothing left of
// the change menu's column 37.
bool ShowsResults(const ShownScreen& shown, const char* const (&expected)[20]) {
  for (int row = 1; row <= 20; ++row) {
    if (shown.RowText(row) != expected[row - 1]) return false;
  }
  for (int row = 21; row <= 25; ++row) {
    if (shown.TextAt(1, row, 36) != std::string(36, ' ')) return false;
  }
  return true;
}

// A message naming the first row that differs, for a failing wait.
std::string FirstDifference(const ShownScreen& shown, const char* const (&expected)[20]) {
  for (int row = 1; row <= 20; ++row) {
    if (shown.RowText(row) != expected[row - 1]) {
      return "row " + std::to_string(row) + "\n  shown:    [" + shown.RowText(row) +
             "]\n  expected: [" + expected[row - 1] + "]\n" + shown.Dump();
    }
  }
  return "rows 21 to 25 hold more than the change menu\n" + shown.Dump();
}

void EnterLine(TmuxSession& session, const std::string& line) {
  session.Type(line);
  session.Press("Enter");
}

TEST(FullSession, FiguresOfEachDesignAppearAndTheTypedHoursAreSaved) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session({kProgram});
  session.Start();
  PassIntroduction(session);
  if (HasFatalFailure()) return;

  // The building, its herd, no fan data edited.
  ASSERT_TRUE(session.WaitForText(kElevationPrompt)) << session.Capture().Dump();
  for (const char* value : {"300", "900", "40", "0.10", "1200", "-15", "0.2"})
    EnterLine(session, value);
  TypeAfter(session, "Change <e>levation", "n");
  TypeAfter(session, "coefficients for sensible heat", "n");
  TypeAfter(session, "Enter fan designation", "n");
  TypeAfter(session, "press any key to continue", " ");
  if (HasFatalFailure()) return;

  // Two fans of c, then two of e added, then two of g; stages 4 to 6 as 3.
  ASSERT_TRUE(session.WaitForText("Select a fan model")) << session.Capture().Dump();
  for (const char* answer : {"c2", "n", "e2", "n", "g2", "n", "n", "n", "n"})
    EnterLine(session, answer);
  EnterAfter(session, "Set point # 1:", "12");
  EnterAfter(session, "Set point # 2:", "18");
  TypeAfter(session, "alter the set points", "n");
  TypeAfter(session, "city`s temperature data", "d");
  TypeAfter(session, "choose this city", "y");
  if (HasFatalFailure()) return;

  EXPECT_TRUE(session.WaitUntil([](const ShownScreen& s) { return ShowsResults(s, kSouthBend); }))
      << FirstDifference(session.Capture(), kSouthBend);
  ASSERT_TRUE(session.WaitForText(kChangeMenuQuestion)) << session.Capture().Dump();

  // New set points.
  session.Type("c");
  TypeAfter(session, "<s>etpoints?", "s");
  EnterAfter(session, "Set point # 1:", "10");
  EnterAfter(session, "Set point # 2:", "20");
  TypeAfter(session, "alter the set points", "n");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(session.WaitUntil([](const ShownScreen& s) {
    return ShowsResults(s, kSouthBendNewSetPoints);
  })) << FirstDifference(session.Capture(), kSouthBendNewSetPoints);

  // The own location, its hours typed anew, one bin a line.
  TypeAfter(session, kChangeMenuQuestion, "c");
  TypeAfter(session, "<s>etpoints?", "w");
  TypeAfter(session, "city`s temperature data", "k");
  TypeAfter(session, "to enter new data", "n");
  ASSERT_TRUE(session.WaitForText("Enter the hours in each range")) << session.Capture().Dump();
  for (const char* hours : {"0", "0", "10", "50", "200", "400", "600", "900", "1100", "1300",
                            "1500", "1400", "900", "300", "100"})
    EnterLine(session, hours);
  TypeAfter(session, "choose this city", "y");
  if (HasFatalFailure()) return;
  EXPECT_TRUE(session.WaitUntil([](const ShownScreen& s) { return ShowsResults(s, kOwnHours); }))
      << FirstDifference(session.Capture(), kOwnHours);

  // Quitting saves the typed hours: one line of fifteen 5-column fields.
  TypeAfter(session, kChangeMenuQuestion, "q");
  TypeAfter(session, "You changed temperature data.", "y");
  if (HasFatalFailure()) return;
  ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
  EXPECT_EQ(session.ExitStatus(), 0);
  EXPECT_EQ(session.work().Read("OthrTemp.Dat"),
            "    0    0   10   50  200  400  600  900 1100 1300 1500 1400  900  300  100\r\n");
}

}  // namespace
}  // namespace barnvent::testing
