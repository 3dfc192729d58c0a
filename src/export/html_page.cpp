/*
 * Builds a page as strings that the caller joins in order: HtmlPageStart, then headings,
 * paragraphs, lists and tables, then HtmlPageEnd. Texts are escaped here as they enter the markup,
 * so callers pass plain text and not text they have escaped themselves. A table is made whole by
 * HtmlTable or opened, filled row by row and closed; both ways use the same pieces.
 */
#include "export/html_page.hpp"

#include "export/html_text.hpp"

namespace barnvent {

namespace {

// Black on white with grey rules, so that the page prints as it shows; the
// charts take the width of the page.
constexpr std::string_view kStyle =
    "body{font-family:sans-serif;color:#000;background:#fff;margin:1.5em auto;"
    "max-width:60em;padding:0 1em;line-height:1.35}"
    "h1{font-size:1.5em}h2{font-size:1.2em;margin-top:1.6em;border-bottom:1px solid #000}"
    "table{border-collapse:collapse;margin:0.6em 0}"
    "caption{text-align:left;font-weight:bold;padding:0.3em 0}"
    "th,td{border:1px solid #888;padding:0.15em 0.5em;text-align:left;vertical-align:top}"
    "td.n{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}"
    "thead th{background:#e8e8e8}"
    "figure{margin:1em 0;break-inside:avoid;page-break-inside:avoid}"
    "svg.chart{display:block;width:100%;height:auto}"
    "@media print{body{max-width:none;margin:0}h2{break-after:avoid}}";

// Text that reads as a number (digits with an optional sign, point, percent
// or leading currency sign), set right-aligned.
bool LooksNumeric(std::string_view text) {
  if (text.empty()) return false;
  // A digit is required, so a lone "-" stays left-aligned. The order of the characters is not
  // checked: "12.50", "1e-5" and "$3" pass, while "0, 1" fails at its comma.
  bool digit = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '-' && c != '+' && c != '.' && c != '%' && c != '$' && c != ' ' && c != 'e' &&
               c != 'E') {
      return false;
    }
  }
  return digit;
}

}  // namespace

std::string HtmlPageStart(std::string_view title) {
  // The charset must be declared because the reports write the degree sign and others as UTF-8
  // bytes.
  std::string html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + EscapeHtml(title) + "</title>\n";
  html += "<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  html += "<h1>" + EscapeHtml(title) + "</h1>\n";
  return html;
}

std::string HtmlPageEnd() { return "</body>\n</html>\n"; }

std::string HtmlHeading(int level, std::string_view text) {
  const std::string tag = "h" + std::to_string(level);
  return "<" + tag + ">" + EscapeHtml(text) + "</" + tag + ">\n";
}

std::string HtmlParagraph(std::string_view text) { return "<p>" + EscapeHtml(text) + "</p>\n"; }

std::string HtmlList(const std::vector<std::string>& items) {
  std::string html = "<ul>\n";
  for (const std::string& item : items) html += "<li>" + EscapeHtml(item) + "</li>\n";
  return html + "</ul>\n";
}

// Leaves the table and its tbody open, so HtmlTableEnd must follow the rows. An empty header
// writes no thead.
std::string HtmlTableStart(std::string_view caption, const std::vector<std::string>& header) {
  std::string html = "<table>\n";
  if (!caption.empty()) html += "<caption>" + EscapeHtml(caption) + "</caption>\n";
  if (!header.empty()) {
    html += "<thead><tr>";
    for (const std::string& cell : header)
      html += "<th scope=\"col\">" + EscapeHtml(cell) + "</th>";
    html += "</tr></thead>\n";
  }
  return html + "<tbody>\n";
}

std::string HtmlTableRow(const std::vector<std::string>& cells) {
  std::string html = "<tr>";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i == 0) {
      html += "<th scope=\"row\">" + EscapeHtml(cells[i]) + "</th>";
    } else {
      // The test reads the cell before escaping, so that it judges the text the reader sees. The
      // first cell never gets here: a number there stays a row heading.
      html += LooksNumeric(cells[i]) ? "<td class=\"n\">" : "<td>";
      html += EscapeHtml(cells[i]) + "</td>";
    }
  }
  return html + "</tr>\n";
}

std::string HtmlTableEnd() { return "</tbody>\n</table>\n"; }

std::string HtmlTable(std::string_view caption, const std::vector<std::string>& header,
                      const std::vector<std::vector<std::string>>& rows) {
  // Rows are taken as they come; their cell count is not compared with the header's.
  std::string html = HtmlTableStart(caption, header);
  for (const std::vector<std::string>& row : rows) html += HtmlTableRow(row);
  return html + HtmlTableEnd();
}

}  // namespace barnvent
