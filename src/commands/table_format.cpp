/*
 * Maps a format name to its TableFormat; the match is case-sensitive, and other text gives
 * nullopt, which Sweep refuses.
 */
#include "commands/table_format.hpp"

namespace barnvent {

std::optional<TableFormat> ParseTableFormat(std::string_view text) {
  if (text == "text") return TableFormat::kText;
  if (text == "csv") return TableFormat::kCsv;
  if (text == "json") return TableFormat::kJson;
  if (text == "html") return TableFormat::kHtml;
  return std::nullopt;
}

}  // namespace barnvent
