/*
 * Keeps the model names as plain text, with the line number standing for the model number. Loading
 * derives the file name, reads the bytes and hands them to the parser, which checks the encoding
 * before it cuts lines.
 */
#include "fans/fan_names.hpp"

#include <filesystem>

#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/design_data.hpp"
#include "data/runtime_error.hpp"
#include "fans/utf8_text.hpp"

namespace barnvent {

std::string FanNamesFileName(const std::string& fan_file_name) {
  return std::filesystem::path(fan_file_name).replace_extension(".names").string();
}

std::string FormatFanNames(const FanNames& names) {
  std::string bytes;
  for (int k = 1; k <= kModels; ++k) bytes += names[k] + "\n";
  return bytes;
}

FanNames ParseFanNames(std::string_view bytes, const std::string& file) {
  RequireUtf8(bytes, file);
  std::string_view text = WithoutByteOrderMark(bytes);
  FanNames names;
  for (int k = 1; k <= kModels && !text.empty(); ++k) {
    const std::size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    names[k] = std::string(line);
    if (end == std::string_view::npos) break;
    // Stepping over CR LF as one end keeps the LF from counting as an empty line, which would
    // shift later names by one model.
    const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    text.remove_prefix(next);
  }
  return names;
}

FanNames LoadFanNames(FileSystem& fs, const std::string& fan_file_name) {
  const std::string name = ActualFileName(fs, FanNamesFileName(fan_file_name));
  try {
    return ParseFanNames(ReadDataFile(fs, name), name);
  } catch (const RuntimeError& error) {
    // Only a missing file means no names; a FanDataError or another read failure reaches the
    // caller.
    if (error.code() == kFileNotFound) return {};
    throw;
  }
}

}  // namespace barnvent
