/*
 * Builds HTML from the page helpers and searches the returned strings for exact markup. One test
 * joins all the parts into a page, using texts with characters special to HTML; the other looks at
 * single table rows for the class that marks numbers.
 */
#include "export/html_page.hpp"

#include <gtest/gtest.h>

#include <string>

namespace barnvent {
namespace {

TEST(HtmlPage, PageIsSelfContainedAndEscaped) {
  const std::string page = HtmlPageStart("Barn <A> & \"B\"") +
                           HtmlTable("Inputs & figures", {"Figure", "barn.toml"},
                                     {{"UA (W/K)", "900"}, {"<b>name</b>", "x</td><td>y"}}) +
                           HtmlList({"warning: <none>"}) + HtmlParagraph("a & b") + HtmlPageEnd();
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>\n<html lang=\"en\">"));
  EXPECT_TRUE(page.ends_with("</body>\n</html>\n"));
  EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(page.find("<title>Barn &lt;A&gt; &amp; &quot;B&quot;</title>"), std::string::npos);
  EXPECT_NE(page.find("<th scope=\"row\">&lt;b&gt;name&lt;/b&gt;</th>"), std::string::npos);
  // Left unescaped, this value would close its cell and open another, shifting the row's columns.
  EXPECT_NE(page.find("<td>x&lt;/td&gt;&lt;td&gt;y</td>"), std::string::npos);
  EXPECT_NE(page.find("<li>warning: &lt;none&gt;</li>"), std::string::npos);
  EXPECT_NE(page.find("<p>a &amp; b</p>"), std::string::npos);
  // Markup that could make the page fetch or point to something outside itself.
  for (const char* outside : {"<script", "<link", "src=", "href=", "url(http", "@import"}) {
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
  }
}

TEST(HtmlPage, NumbersAreSetRightAligned) {
  struct Case {
    const char* cell;
    bool numeric;
  } const kCases[] = {
      {"1643.01", true},   {"-0.42", true},          {"+12.5 %", true},
      {"$ 1643.01", true}, {"1e-3", true},           {"n/a", false},
      {"", false},         {"South Bend IN", false}, {"-", false},
  };
  for (const Case& c : kCases) {
    const std::string row = HtmlTableRow({"figure", c.cell});
    // The row's first cell is plain text, so a match can only come from the cell under test. A
    // sign, percent or dollar mark still leaves a number, but a lone minus does not.
    EXPECT_EQ(row.find("<td class=\"n\">") != std::string::npos, c.numeric) << "case " << c.cell;
  }
}

}  // namespace
}  // namespace barnvent
