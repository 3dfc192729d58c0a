/*
 * Writes numbers, CSV fields and long text through an OutputBuffer and looks at what reaches the
 * stream behind it. The tests that compare text call Flush first, since the stream need not hold
 * everything before that. Flush also reports whether the stream took the text, which the last test
 * checks with a stream that refuses writes.
 */
#include "export/output_buffer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>

namespace barnvent {
namespace {

TEST(OutputBuffer, NumbersAreShortestRoundTrip) {
  struct Case {
    double value;
    const char* text;
  } const kCases[] = {
      {0.1, "0.1"},
      {1.0, "1"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e300, "1e+300"},
      {1643.0123456789, "1643.0123456789"},
      {std::numeric_limits<double>::denorm_min(), "5e-324"},
      {-std::numeric_limits<double>::max(), "-1.7976931348623157e+308"},
  };
  for (const Case& c : kCases) {
    std::ostringstream out;
    OutputBuffer buffer(out);
    buffer.Number(c.value);
    ASSERT_TRUE(buffer.Flush());
    EXPECT_EQ(out.str(), c.text) << "case " << c.text;
    EXPECT_EQ(std::strtod(out.str().c_str(), nullptr), c.value) << "case " << c.text;
  }
}

// A comma, a quote, CR, LF or a leading blank brings quotes around the field; blanks between words
// do not.
TEST(OutputBuffer, CsvFieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Case {
    const char* text;
    const char* field;
  } const kCases[] = {
      {"plain", "plain"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {" padded", "\" padded\""},
      {"set points not rising", "set points not rising"},
  };
  for (const Case& c : kCases) {
    std::ostringstream out;
    OutputBuffer buffer(out);
    buffer.CsvField(c.text);
    ASSERT_TRUE(buffer.Flush());
    EXPECT_EQ(out.str(), c.field) << "case " << c.text;
  }
}

// The rows come to 337,780 bytes and the long text adds 200,000 in one call, so many small writes
// and a single large one are both covered.
TEST(OutputBuffer, RowsAcrossManyBlocksArriveWhole) {
  std::ostringstream out;
  std::string expected;
  OutputBuffer buffer(out);
  for (int row = 0; row < 20000; ++row) {
    buffer.Integer(row);
    buffer.Char(',');
    // The sum is exact in binary for these values, so its shortest text is the row number followed
    // by ".5".
    buffer.Number(row + 0.5);
    buffer.Text(",end\n");
    expected += std::to_string(row) + "," + std::to_string(row) + ".5,end\n";
  }
  const std::string long_text(200000, 'x');
  buffer.Text(long_text);
  expected += long_text;
  ASSERT_TRUE(buffer.Flush());
  EXPECT_EQ(out.str(), expected);
}

// A stream whose every write fails, as a closed pipe does.
class FailingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(OutputBuffer, FailedStreamIsReportedAndStaysFailed) {
  FailingBuffer failing;
  std::ostream out(&failing);
  OutputBuffer buffer(out);
  buffer.Text("row\n");
  EXPECT_FALSE(buffer.Flush());
  // Text added after a failure must not let the second Flush succeed.
  buffer.Text("more\n");
  EXPECT_FALSE(buffer.Flush());
  EXPECT_FALSE(buffer.ok());
}

}  // namespace
}  // namespace barnvent
