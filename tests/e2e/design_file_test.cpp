// A design file in the real program in tmux: opened on its results screen,
// the set points changed, the design saved at the end; then `report` of the
// saved file shows the changed figures. A design file that is not valid
// ends the program before it touches the terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/first_design.hpp"
#include "support/tmux_process.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

// The README's first design, its fans and hours from the data files.
constexpr const char* kDesign = testing::kFirstDesignToml;

void EnterLine(TmuxSession& session, const std::string& line) {
  session.Type(line);
  session.Press("Enter");
}

TEST(DesignFile, ChangedSetPointsAreSavedAndReportedFromTheFile) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session({kProgram, "barn.toml"});
  session.work().Write("barn.toml", kDesign);
  session.Start();
  // Straight on the results screen, without the introduction.
  // tools/season_reference.py e2e_south_bend: Summary
  const std::vector<std::string> opened = {"13.86", "0.4178", "1643.01", "7.39"};
  ASSERT_TRUE(session.WaitForText("Changes <c> or Quit <q>? ")) << session.Capture().Dump();
  const ShownScreen first = session.Capture();
  EXPECT_TRUE(first.Contains(" rate, m3/s:    " + opened[0])) << first.Dump();
  EXPECT_TRUE(first.Contains("Duty Factor:   " + opened[1])) << first.Dump();
  EXPECT_FALSE(first.Contains("WELCOME")) << first.Dump();

  session.Type("cs");
  ASSERT_TRUE(session.WaitForText("Set point # 1: ")) << session.Capture().Dump();
  EnterLine(session, "10");
  ASSERT_TRUE(session.WaitForText("Set point # 2: ")) << session.Capture().Dump();
  EnterLine(session, "20");
  ASSERT_TRUE(session.WaitForText("alter the set points")) << session.Capture().Dump();
  session.Type("n");
  ASSERT_TRUE(session.WaitForText("Changes <c> or Quit <q>? ")) << session.Capture().Dump();
  session.Type("q");
  ASSERT_TRUE(session.WaitForText("The design differs from its file.")) << session.Capture().Dump();
  EXPECT_TRUE(session.Capture().Contains("it in file barn.toml or <N> not to save it: "));
  session.Type("y");
  ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
  EXPECT_EQ(session.ExitStatus(), 0);

  ProcessOptions options;
  options.directory = session.work().path().string();
  const ProcessResult report = RunProcess({kProgram, "report", "barn.toml"}, options);
  ASSERT_EQ(report.status, 0) << report.err;
  // tools/season_reference.py e2e_south_bend_new_set_points: Summary
  const std::vector<std::string> changed = {"13.12", "0.3954", "1586.82", "7.24"};
  EXPECT_NE(report.out.find("  Set points, C: 10 20\n"), std::string::npos) << report.out;
  EXPECT_NE(report.out.find("  Average ventilation rate, m3/s:    " + changed[0] + "\n"),
            std::string::npos)
      << report.out;
  EXPECT_NE(report.out.find("  Duty factor:   " + changed[1] + "\n"), std::string::npos);
  EXPECT_NE(report.out.find("  Yearly cost to ventilate: $ " + changed[2] + "\n"),
            std::string::npos);
  EXPECT_NE(report.out.find("  Average VER, m3/skW:     " + changed[3] + "\n"), std::string::npos);
}

TEST(DesignFile, BadDesignFileEndsBeforeTheTerminalIsTouched) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  SessionOptions options;
  options.command = {"sh", "-c", "exec \"$0\" bad.toml", kProgram};
  TmuxSession session(options);
  session.work().Write("bad.toml", "format = \"barnvent-design-1\"\n[building]\nua = 0\n");
  session.Start();
  ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
  EXPECT_EQ(session.ExitStatus(), 65);
  EXPECT_EQ(session.Capture().RowText(1).substr(0, 46),
            "bad.toml:2:1: missing key 'building.elevation'")
      << session.Capture().Dump();
  ASSERT_TRUE(session.FinishOutput());
  EXPECT_EQ(session.Output().find('\x1b'), std::string::npos) << "a control sequence was sent";
  EXPECT_EQ(session.SttyAfter(), session.SttyBefore());
}

}  // namespace
}  // namespace barnvent::testing
