// The real program's data files against links, devices, FIFOs, huge files and
// permissions, run in tmux as an ordinary user (the user nobody, through
// setpriv, when the tests run as the superuser, whom permission bits do not
// stop) in a folder that user owns: a save writes only the data file the
// user meant, never a file they may not write, and a data file can neither
// hold the program nor take its memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "support/tmux_journey.hpp"
#include "support/tmux_process.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";
constexpr uid_t kNobody = 65534;
// The first line of the fan file that RunToFanSaveQuestion's answers save.
constexpr const char* kSavedLine = "    0.60    0.50    0.40    4.80    4.00    3.20\r\n";

bool Root() { return ::geteuid() == 0; }

// `command` run as the user nobody when the tests run as the superuser.
std::vector<std::string> AsOrdinaryUser(std::vector<std::string> command) {
  if (!Root()) return command;
  command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
  return command;
}

// Gives the folder and everything in it to the user nobody.
void GiveToOrdinaryUser(const fs::path& folder) {
  if (!Root()) return;
  ASSERT_EQ(::lchown(folder.c_str(), kNobody, kNobody), 0);
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
}

struct stat LstatOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class FileSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    if (Root() && !ProgramInPath("setpriv")) GTEST_SKIP() << "setpriv is not installed";
  }
};

// A save at the end of a run with the fan data edited, answered with Y.
struct SaveCase {
  const char* name;
  bool as_user;  // run as the ordinary user; otherwise as whoever runs the tests
  bool needs_root;
  // Set-up of the working folder before the run, and changes made to it
  // while the save question is shown.
  std::function<void(const TempDir&)> before;
  std::function<void(const TempDir&)> at_question;
  int status;
  const char* message;  // the diagnostic line, or nullptr when the save is to succeed
  // The file that still holds the old fan data after a failed save, or that
  // a successful save kept its inode (written in place); nullptr for none.
  const char* kept;
  // The entries the folder holds at the end.
  std::vector<std::string> entries;
  // Further checks of the folder at the end.
  std::function<void(const TempDir&)> check;
};

const std::vector<std::string> kDataFiles = {"Bin_Temp.Dat", "Fan_VER.Dat", "OthrTemp.Dat"};

std::vector<std::string> DataFilesAnd(std::vector<std::string> more) {
  more.insert(more.end(), kDataFiles.begin(), kDataFiles.end());
  std::sort(more.begin(), more.end());
  return more;
}

void NoCheck(const TempDir&) {}

const SaveCase kSaveCases[] = {
    // A link planted under the name the old save used for its temporary
    // file, to a file the user would lose.
    {"planted temporary link, as the superuser", false, false,
     [](const TempDir& work) {
       work.Write("victim", "precious\r\n");
       fs::create_symlink("victim", work / "Fan_VER.Dat.tmp");
     },
     nullptr, 0, nullptr, nullptr, DataFilesAnd({"Fan_VER.Dat.tmp", "victim"}),
     [](const TempDir& work) {
       EXPECT_EQ(work.Read("victim"), "precious\r\n");
       EXPECT_TRUE(S_ISREG(LstatOf(work / "Fan_VER.Dat").st_mode));
       EXPECT_TRUE(S_ISLNK(LstatOf(work / "Fan_VER.Dat.tmp").st_mode));
     }},
    {"planted temporary link, as an ordinary user", true, false,
     [](const TempDir& work) {
       work.Write("victim", "precious\r\n");
       fs::create_symlink("victim", work / "Fan_VER.Dat.tmp");
     },
     nullptr, 0, nullptr, nullptr, DataFilesAnd({"Fan_VER.Dat.tmp", "victim"}),
     [](const TempDir& work) {
       EXPECT_EQ(work.Read("victim"), "precious\r\n");
       EXPECT_TRUE(S_ISREG(LstatOf(work / "Fan_VER.Dat").st_mode));
     }},
    // The data file turned into a link to a device node while the program
    // runs: a private node of the test folder with the null device's
    // numbers.
    {"data file become a link to a device", true, true, nullptr,
     [](const TempDir& work) {
       ASSERT_EQ(::mknod((work / "node").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
       fs::rename(work / "Fan_VER.Dat", work / "fans.old");
       fs::create_symlink("node", work / "Fan_VER.Dat");
     },
     13, "Runtime error 013 at Fan_VER.Dat (a character device, not a regular file).", "fans.old",
     DataFilesAnd({"fans.old", "node"}),
     [](const TempDir& work) {
       EXPECT_TRUE(S_ISCHR(LstatOf(work / "node").st_mode));
       EXPECT_TRUE(S_ISLNK(LstatOf(work / "Fan_VER.Dat").st_mode));
     }},
    {"read-only data file", true, false,
     [](const TempDir& work) { ASSERT_EQ(::chmod((work / "Fan_VER.Dat").c_str(), 0444), 0); },
     nullptr, 13, "Runtime error 013 at Fan_VER.Dat.", "Fan_VER.Dat", kDataFiles,
     [](const TempDir& work) { EXPECT_EQ(LstatOf(work / "Fan_VER.Dat").st_mode & 07777, 0444u); }},
    {"data file of another user", true, true, nullptr,
     [](const TempDir& work) { ASSERT_EQ(::lchown((work / "Fan_VER.Dat").c_str(), 0, 0), 0); }, 13,
     "Runtime error 013 at Fan_VER.Dat.", "Fan_VER.Dat", kDataFiles,
     [](const TempDir& work) { EXPECT_EQ(LstatOf(work / "Fan_VER.Dat").st_uid, 0u); }},
    // The save writes the file in place where no file can be created.
    {"folder where no file can be created", true, false, nullptr,
     [](const TempDir& work) { ASSERT_EQ(::chmod(work.path().c_str(), 0555), 0); }, 0, nullptr,
     "Fan_VER.Dat", kDataFiles, NoCheck},
    {"data file with another hard link", true, false,
     [](const TempDir& work) { fs::create_hard_link(work / "Fan_VER.Dat", work / "fans.link"); },
     nullptr, 0, nullptr, "Fan_VER.Dat", DataFilesAnd({"fans.link"}),
     [](const TempDir& work) {
       EXPECT_EQ(work.Read("fans.link").substr(0, 50), kSavedLine);
       EXPECT_EQ(LstatOf(work / "Fan_VER.Dat").st_nlink, 2u);
     }},
};

TEST_F(FileSafetyTest, SaveWritesOnlyTheRegularFileTheUserMayWrite) {
  for (const SaveCase& c : kSaveCases) {
    SCOPED_TRACE(std::string("case ") + c.name);
    if (c.needs_root && !Root()) continue;
    SessionOptions options;
    options.command = c.as_user ? AsOrdinaryUser({kProgram}) : std::vector<std::string>{kProgram};
    TmuxSession session(options);
    const TempDir& work = session.work();
    if (c.before) c.before(work);
    if (c.as_user) GiveToOrdinaryUser(work.path());
    if (HasFatalFailure()) return;
    const std::string before = work.Read("Fan_VER.Dat");
    const ino_t inode = LstatOf(work / "Fan_VER.Dat").st_ino;
    session.Start();
    PassIntroduction(session);
    RunToFanSaveQuestion(session);
    if (HasFatalFailure()) return;
    if (c.at_question) c.at_question(work);
    if (HasFatalFailure()) return;
    session.Type("y");
    ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
    ::chmod(work.path().c_str(), 0755);

    EXPECT_EQ(session.ExitStatus(), c.status);
    const ShownScreen shown = session.Capture();
    if (c.message != nullptr) {
      EXPECT_TRUE(shown.Contains(c.message)) << shown.Dump();
      EXPECT_EQ(work.Read(c.kept), before);
    } else {
      EXPECT_FALSE(shown.Contains("Runtime error")) << shown.Dump();
      EXPECT_EQ(work.Read("Fan_VER.Dat").substr(0, 50), kSavedLine);
      if (c.kept != nullptr) {
        EXPECT_EQ(LstatOf(work / c.kept).st_ino, inode);
      }
    }
    EXPECT_EQ(Entries(work.path()), c.entries);
    c.check(work);
  }
}

// A data file that is not a regular file, or is too large, read at start.
TEST_F(FileSafetyTest, DataFileThatCouldHoldTheProgramOrItsMemoryEndsTheRunAtOnce) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;  // makes Fan_VER.Dat
    int status;
    const char* message;
  } const kCases[] = {
      // The old reader waited in open() for a writer that never comes.
      {"FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, 13,
       "Runtime error 013 at Fan_VER.Dat (a FIFO, not a regular file)."},
      // The old reader took the endless device whole, a gigabyte a second.
      {"link to /dev/zero", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }, 13,
       "Runtime error 013 at Fan_VER.Dat (a character device, not a regular file)."},
      {"20 MiB file",
       [](const fs::path& file) {
         std::ofstream out(file, std::ios::binary);
         const std::string line = "    0.60    0.50    0.40    4.80    4.00    3.20\r\n";
         for (std::size_t size = 0; size < std::size_t{20} << 20; size += line.size()) out << line;
       },
       27, "Runtime error 027 at Fan_VER.Dat (larger than 16 MiB)."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.name);
    const TempDir control;
    const std::string rss_file = (control / "rss").string();
    SessionOptions options;
    std::vector<std::string> command = AsOrdinaryUser({kProgram});
    command.insert(command.begin(), {BARNVENT_MAX_RSS, rss_file});
    options.command = command;
    TmuxSession session(options);
    fs::remove(session.work() / "Fan_VER.Dat");
    c.make(session.work() / "Fan_VER.Dat");
    GiveToOrdinaryUser(session.work().path());
    ASSERT_TRUE(!Root() || ::chmod(control.path().c_str(), 0777) == 0);
    if (HasFatalFailure()) return;
    session.Start();
    PassIntroduction(session);
    ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), c.status);
    const ShownScreen shown = session.Capture();
    EXPECT_TRUE(shown.Contains(c.message)) << shown.Dump();
    // Far less than the 20 MiB file, let alone the endless device: the
    // program's own memory and nothing of the file.
    const long peak_kib = std::stol(ReadFile(rss_file));
    EXPECT_LT(peak_kib, 16 * 1024) << "peak resident memory in KiB";
    RecordProperty(std::string("peak_kib_") + c.name, std::to_string(peak_kib));
  }
}

TEST_F(FileSafetyTest, InterruptKeyStillEndsARunWithAFifoForADataFile) {
  SessionOptions options;
  options.command = AsOrdinaryUser({kProgram});
  TmuxSession session(options);
  fs::remove(session.work() / "Fan_VER.Dat");
  ASSERT_EQ(::mkfifo((session.work() / "Fan_VER.Dat").c_str(), 0644), 0);
  GiveToOrdinaryUser(session.work().path());
  session.Start();
  PassIntroduction(session, 2);
  ASSERT_TRUE(session.WaitForText(kIntroductionTexts[2])) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
  EXPECT_EQ(session.ExitStatus(), 255);
  EXPECT_TRUE(session.Capture().Contains("^C")) << session.Capture().Dump();
}

}  // namespace
}  // namespace barnvent::testing
