// The pieces of a self-contained, printable HTML page: its head (with the
// only style sheet, inline), headings, paragraphs, tables and its end. No
// piece refers to anything outside the page: no scripts, fonts, images or
// style sheets to fetch. Every text is escaped; only markup made by this
// program (a chart) goes in as it is.
#ifndef BARNVENT_EXPORT_HTML_PAGE_HPP_
#define BARNVENT_EXPORT_HTML_PAGE_HPP_

#include <string>
#include <string_view>
#include <vector>

namespace barnvent {

// The start of a page titled `title`, up to and including <body> and an
// <h1> of the title.
std::string HtmlPageStart(std::string_view title);

// The end of the page.
std::string HtmlPageEnd();

// <hN> of `text`; REQUIRES: 1 <= level <= 6.
std::string HtmlHeading(int level, std::string_view text);

// <p> of `text`.
std::string HtmlParagraph(std::string_view text);

// A bulleted list of `items`.
std::string HtmlList(const std::vector<std::string>& items);

// The opening of a table with `caption` (none when empty) and the heading
// row `header`; rows follow with HtmlTableRow and the table ends with
// HtmlTableEnd, so that a long table can be written as its rows come.
std::string HtmlTableStart(std::string_view caption, const std::vector<std::string>& header);
// One row. The first cell is a row heading; cells that read as numbers are
// set right-aligned, so that their digits line up.
std::string HtmlTableRow(const std::vector<std::string>& cells);
std::string HtmlTableEnd();

// A whole table at once.
std::string HtmlTable(std::string_view caption, const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_HTML_PAGE_HPP_
