// The output formats of the commands that write tables of designs.
#ifndef BARNVENT_COMMANDS_TABLE_FORMAT_HPP_
#define BARNVENT_COMMANDS_TABLE_FORMAT_HPP_

#include <optional>
#include <string_view>

namespace barnvent {

enum class TableFormat { kText, kCsv, kJson, kHtml };

// "text", "csv", "json" or "html"; nothing for any other text.
std::optional<TableFormat> ParseTableFormat(std::string_view text);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_TABLE_FORMAT_HPP_
