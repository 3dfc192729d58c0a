// A save that fails part way, with the real program in tmux: the device is
// full while the new fan file is written, fsync fails, or the rename into
// place fails. Each time the old file must stay as it was, byte for byte, the
// run must end with the diagnostic line and the system's error number, and
// no temporary file may be left behind. A shim loaded before the program
// makes the one step fail (CI runs as root, so permissions cannot).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

// Types `text` and Enter.
void Enter(TmuxSession& session, const std::string& text) {
  session.Type(text);
  session.Press("Enter");
}

// One first pass that edits fan model a, up to the question whether the
// changed fan data are to be saved.
void RunToFanSaveQuestion(TmuxSession& session) {
  for (const char* intro :
       {"WELCOME TO THE DUTY FACTOR CALCULATION PROGRAM",
        "You will also need data related to thermal", "There are no provisions for HELP."}) {
    ASSERT_TRUE(session.WaitForText(intro)) << session.Capture().Dump();
    session.Type(" ");
  }
  ASSERT_TRUE(session.WaitForText("elevation in m!")) << session.Capture().Dump();
  for (const char* value : {"250", "1200", "35", "0.08", "1500", "-20", "0.5"})
    Enter(session, value);
  ASSERT_TRUE(session.WaitForText("Change <e>levation")) << session.Capture().Dump();
  session.Type("n");
  ASSERT_TRUE(session.WaitForText("coefficients for sensible heat")) << session.Capture().Dump();
  session.Type("n");
  ASSERT_TRUE(session.WaitForText("Enter fan designation")) << session.Capture().Dump();
  session.Type("a");
  ASSERT_TRUE(session.WaitForText("Enter m3/s for fan <a>")) << session.Capture().Dump();
  for (const char* value : {"0.6", "0.5", "0.4", "4.8", "4.0", "3.2"}) Enter(session, value);
  ASSERT_TRUE(session.WaitForText("0.60 @  4.80")) << session.Capture().Dump();
  session.Type("n");
  ASSERT_TRUE(session.WaitForText("press any key to continue")) << session.Capture().Dump();
  session.Type("g");
  ASSERT_TRUE(session.WaitForText("Select a fan model")) << session.Capture().Dump();
  for (const char* answer : {"a", "2", "n", "b", "2", "n", "n", "n", "n", "n"})
    Enter(session, answer);
  ASSERT_TRUE(session.WaitForText("Set point # 1:")) << session.Capture().Dump();
  Enter(session, "15");
  ASSERT_TRUE(session.WaitForText("alter the set points")) << session.Capture().Dump();
  session.Type("n");
  ASSERT_TRUE(session.WaitForText("city`s temperature data")) << session.Capture().Dump();
  session.Type("a");
  ASSERT_TRUE(session.WaitForText("choose this city")) << session.Capture().Dump();
  session.Type("y");
  ASSERT_TRUE(session.WaitForText("Changes <c> or Quit <q>?")) << session.Capture().Dump();
  session.Type("q");
  ASSERT_TRUE(session.WaitForText("You changed the fan data.")) << session.Capture().Dump();
}

TEST(SaveFault, FailedFanSaveKeepsTheOldFileAndEndsWithTheErrorNumber) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* fault;  // BARNVENT_SAVE_FAULT for the shim; "" saves normally
    int status;
    const char* message;  // the diagnostic line, or nullptr
  } const kCases[] = {
      {"no-room", 28, "Runtime error 028 at Fan_VER.Dat."},
      {"fsync", 5, "Runtime error 005 at Fan_VER.Dat."},
      {"rename", 18, "Runtime error 018 at Fan_VER.Dat."},
      // Without a fault the same answers do replace the file.
      {"", 0, nullptr},
  };
  for (const Case& c : kCases) {
    SessionOptions options;
    options.command = {std::string("LD_PRELOAD=") + BARNVENT_SAVE_FAULT_SHIM,
                       std::string("BARNVENT_SAVE_FAULT=") + c.fault, kProgram};
    TmuxSession session(options);
    const std::string before = session.work().Read("Fan_VER.Dat");
    session.Start();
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
    } else {
      EXPECT_FALSE(shown.Contains("Runtime error")) << shown.Dump();
      EXPECT_NE(after, before);
      EXPECT_NE(after.find("    0.60    0.50    0.40    4.80    4.00    3.20"), std::string::npos)
          << after;
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(session.work().path()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Bin_Temp.Dat", "Fan_VER.Dat", "OthrTemp.Dat"}))
        << "case " << c.fault;
  }
}

}  // namespace
}  // namespace barnvent::testing
