// `barnvent report` as a user runs it: the template printed, kept in a file
// and reported in a folder without any data file; a bad file refused.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.hpp"
#include "support/tmux_process.hpp"

namespace barnvent::testing {
namespace {

// The macro must expand to a string literal, since the rest of the path is joined to it at compile
// time.
constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

TEST(Report, TemplateKeptInAFileGivesTheReadmeResults) {
  const TempDir folder;
  ProcessOptions options;
  options.directory = folder.path().string();
  const ProcessResult made = RunProcess({kProgram, "report", "--template"}, options);
  ASSERT_EQ(made.status, 0) << made.err;
  folder.Write("barn.toml", made.out);

  const ProcessResult text = RunProcess({kProgram, "report", "barn.toml"}, options);
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(text.err, "");
  // 17 is the 16 characters of the heading and its newline, so nothing may follow the file name on
  // that line.
  EXPECT_EQ(text.out.substr(0, 17), "Design barn.toml\n");
  // The newline at the end of an entry fixes the last digit: 13.861 would not pass for 13.86.
  for (const char* line :
       {"  Average ventilation rate, m3/s:    13.86\n", "  Duty factor:   0.4178\n",
        "  Yearly cost to ventilate: $ 1643.01\n", "  Average VER, m3/skW:     7.39\n"}) {
    EXPECT_NE(text.out.find(line), std::string::npos) << line << text.out;
  }
  const ProcessResult csv =
      RunProcess({kProgram, "report", "--format", "csv", "barn.toml"}, options);
  EXPECT_EQ(csv.status, 0) << csv.err;
  EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')).substr(0, 27), "design,stages,average_flow,");
  // If the output had no newline, npos + 1 would wrap to 0 and the header would be compared, which
  // fails the check without throwing.
  EXPECT_EQ(csv.out.substr(csv.out.find('\n') + 1, 12), "barn.toml,3,");

  folder.Write("bad.toml", "format = \"barnvent-design-1\"\n[building]\nua = 900\n");
  const ProcessResult bad = RunProcess({kProgram, "report", "bad.toml"}, options);
  EXPECT_EQ(bad.status, 65);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err, "bad.toml:2:1: missing key 'building.elevation'\n");
}

}  // namespace
}  // namespace barnvent::testing
