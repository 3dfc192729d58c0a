// `barnvent sweep`, `barnvent compare` and `barnvent report --format html`
// as a user runs them, from the template design in a folder without data
// files.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.hpp"
#include "support/tmux_process.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

class CommandsOfDesigns : public ::testing::Test {
 protected:
  CommandsOfDesigns() {
    options_.directory = folder_.path().string();
    const ProcessResult made = RunProcess({kProgram, "report", "--template"}, options_);
    EXPECT_EQ(made.status, 0) << made.err;
    folder_.Write("barn.toml", made.out);
  }

  TempDir folder_;
  ProcessOptions options_;
};

TEST_F(CommandsOfDesigns, HugeSweepIntoHeadEndsAtOnce) {
  // 10^13 combinations: only stopping when head has gone ends it. timeout
  // turns a sweep that runs on into status 124.
  const ProcessResult result =
      RunProcess({"sh", "-c",
                  "timeout 60 \"$0\" sweep barn.toml --vary ua=1:1e7:1 --vary fp=0:999999:1 "
                  "--max 20000000000000 | head -2; echo \"status $?\"",
                  kProgram},
                 options_);
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.starts_with("ua,fp,stages,average_flow,")) << result.out;
  EXPECT_NE(result.out.find("\n1,0,3,"), std::string::npos) << result.out;
  EXPECT_TRUE(result.out.ends_with("status 0\n")) << result.out;
  EXPECT_EQ(result.err, "");
}

TEST_F(CommandsOfDesigns, SweepRefusesABadRangeBeforeAnyRow) {
  const ProcessResult result =
      RunProcess({kProgram, "sweep", "barn.toml", "--vary", "set_point.1=10:12:0"}, options_);
  EXPECT_EQ(result.status, 64);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "barnvent: sweep: --vary set_point.1: '10:12:0' has a step of 0 or less\n");
}

TEST_F(CommandsOfDesigns, CompareShowsTheChangedInput) {
  std::string other = ReadFile(folder_ / "barn.toml");
  other.replace(other.find("electricity_cost = 0.1"), 22, "electricity_cost = 0.2");
  folder_.Write("dear.toml", other);
  const ProcessResult result =
      RunProcess({kProgram, "compare", "barn.toml", "dear.toml", "--changes-only"}, options_);
  ASSERT_EQ(result.status, 0) << result.err;
  // Label in 26 columns, then each design's value in 13 after a blank.
  EXPECT_NE(result.out.find("\nElectricity cost, $/kWh             0.1          0.2\n"),
            std::string::npos)
      << result.out;
  // Twice the price, twice the cost: 1643.0067 (1643.01 on the results
  // screen) to 3286.0134, up by 100 %.
  EXPECT_NE(result.out.find("\nResults\nYearly cost, $                  1643.01      3286.01\n"
                            "  change                                    +1643.01\n"
                            "  change, %                                 +100.00%\n"),
            std::string::npos)
      << result.out;
  EXPECT_EQ(result.out.find("UA, W/K"), std::string::npos);
}

// Checks the page as an HTML parser sees it: every element closed in order
// (void elements aside), exactly two charts, each chart well-formed XML, and
// nothing fetched from elsewhere.
constexpr const char* kCheckPage = R"py(
import sys, html.parser, xml.etree.ElementTree as ET
text = open(sys.argv[1], encoding="utf-8").read()
void = {"meta", "br", "img", "input", "link", "hr", "col", "area", "base", "wbr", "source"}
class Check(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack, self.svgs, self.problems = [], 0, []
    def handle_starttag(self, tag, attrs):
        if tag == "svg": self.svgs += 1
        for name, value in attrs:
            if name in ("src", "href") or (value or "").startswith("http") and name != "xmlns":
                self.problems.append("outside reference %s=%s" % (name, value))
        if tag in ("script", "link", "img", "iframe", "object"):
            self.problems.append("element " + tag)
        if tag not in void: self.stack.append(tag)
    def handle_startendtag(self, tag, attrs):
        if tag == "svg": self.svgs += 1
    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            self.problems.append("end tag %s with open %s" % (tag, self.stack[-3:]))
        else:
            self.stack.pop()
c = Check(); c.feed(text); c.close()
if c.stack: c.problems.append("left open: %s" % c.stack)
at = 0
while True:
    start = text.find("<svg ", at)
    if start < 0: break
    end = text.index("</svg>", start) + 6
    ET.fromstring(text[start:end])
    at = end
print("svgs", c.svgs)
for p in c.problems: print("problem", p)
)py";

TEST_F(CommandsOfDesigns, HtmlReportParsesAndHoldsTwoChartsWithTheDesignsFigures) {
  const ProcessResult page =
      RunProcess({kProgram, "report", "barn.toml", "--format", "html"}, options_);
  ASSERT_EQ(page.status, 0) << page.err;
  folder_.Write("report.html", page.out);
  const ProcessResult checked =
      RunProcess({"python3", "-c", kCheckPage, (folder_ / "report.html").string()});
  ASSERT_EQ(checked.status, 0) << checked.err;
  EXPECT_EQ(checked.out, "svgs 2\n");
  // The README's results, in the screen's formats, in the tables and charts.
  for (const char* figure : {">13.86<", ">0.4178<", ">1643.01<", ">7.39<", ">2.98<", ">33.18<",
                             ">T1,1 11.77<", ">T2,3 17.98<",
                             ">set point 2: 18.0 \xC2\xB0"
                             "C<"}) {
    EXPECT_NE(page.out.find(figure), std::string::npos) << figure;
  }
}

}  // namespace
}  // namespace barnvent::testing
