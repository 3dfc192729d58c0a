// A save that fails part way, with the real program in tmux: the device is
// full while the new fan file is written, fsync fails, or the rename into
// place fails; or, for a file with another hard link, which is written in
// place, the device is full half way or fsync fails. Each time the old file must stay as it was,
// byte for byte, the run must end with the diagnostic line and the system's error number, and no
// temporary file may be left behind. A shim loaded before the program makes the one step fail (CI
// runs as root, so permissions cannot).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/tmux_journey.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

TEST(SaveFault, FailedFanSaveKeepsTheOldFileAndEndsWithTheErrorNumber) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* fault;  // BARNVENT_SAVE_FAULT for the shim; "" saves normally
    int status;
    const char* message;  // the diagnostic line, or nullptr
    bool hard_linked;     // Fan_VER.Dat has another link, fans.link
  } const kCases[] = {
      {"no-room", 28, "Runtime error 028 at Fan_VER.Dat.", false},
      {"fsync", 5, "Runtime error 005 at Fan_VER.Dat.", false},
      {"rename", 18, "Runtime error 018 at Fan_VER.Dat.", false},
      // The old bytes go back over the half of the new ones written.
      {"in-place-no-room", 28, "Runtime error 028 at Fan_VER.Dat.", true},
      {"in-place-fsync", 5, "Runtime error 005 at Fan_VER.Dat.", true},
      // Without a fault the same answers do replace the file.
      {"", 0, nullptr, false},
      {"", 0, nullptr, true},
  };
  for (const Case& c : kCases) {
    SessionOptions options;
    options.command = {std::string("LD_PRELOAD=") + BARNVENT_SAVE_FAULT_SHIM,
                       std::string("BARNVENT_SAVE_FAULT=") + c.fault, kProgram};
    TmuxSession session(options);
    if (c.hard_linked) {
      std::filesystem::create_hard_link(session.work() / "Fan_VER.Dat",
                                        session.work() / "fans.link");
    }
    const std::string before = session.work().Read("Fan_VER.Dat");
    session.Start();
    PassIntroduction(session);
    RunToFanSaveQuestion(session);
    if (HasFatalFailure()) return;
    session.Type("y");
    ASSERT_TRUE(session.WaitForExit()) << "case " << c.fault << "\n" << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), c.status) << "case " << c.fault;

    const ShownScreen shown = session.Capture();
    const std::string after = session.work().Read("Fan_VER.Dat");
    if (c.message != nullptr) {
      EXPECT_TRUE(shown.Contains(c.message)) << "case " << c.fault << "\n" << shown.Dump();
      EXPECT_EQ(after, before) << "case " << c.fault;
      // The dialogue stays on the terminal above the line: the save
      // question in row 10 of its screen, whose last row drawn is 13.
      const ShownScreen all = session.CaptureWithHistory();
      int message_row = 0;
      int question_row = 0;
      for (int row = 1; row <= all.height(); ++row) {
        if (all.RowText(row).find(c.message) != std::string::npos) message_row = row;
        if (all.TextAt(8, row).rfind("You changed the fan data.", 0) == 0) question_row = row;
      }
      EXPECT_EQ(question_row, 10) << "case " << c.fault << "\n" << all.Dump();
      EXPECT_EQ(message_row, 14) << "case " << c.fault << "\n" << all.Dump();
    } else {
      EXPECT_FALSE(shown.Contains("Runtime error")) << shown.Dump();
      EXPECT_NE(after, before);
      EXPECT_NE(after.find("    0.60    0.50    0.40    4.80    4.00    3.20"), std::string::npos)
          << after;
    }
    std::vector<std::string> expected = {"Bin_Temp.Dat", "Fan_VER.Dat", "OthrTemp.Dat"};
    if (c.hard_linked) {
      expected.push_back("fans.link");
      EXPECT_EQ(session.work().Read("fans.link"), after) << "case " << c.fault;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(session.work().path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, expected) << "case " << c.fault;
  }
}

}  // namespace
}  // namespace barnvent::testing
