#include "data/data_file_names.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace barnvent {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

}  // namespace

void SetStartFileNames(DesignData& d) {
  d.FanInFileName = kFanFileName;
  d.FanOutFileName = kFanFileName;
  d.BinTempFileName = kBinTempFileName;
  d.OwnTempInFileName = kOwnTempFileName;
  d.OwnTempOutFileName = kOwnTempFileName;
  d.FanDataChanged = false;
  d.TempDataChanged = false;
}

std::string ActualFileName(FileSystem& fs, const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  std::optional<std::vector<std::string>> entries = fs.ListFolder();
  if (!entries) return name;
  if (std::find(entries->begin(), entries->end(), name) != entries->end()) return name;
  // The folder lists its entries in no particular order; sorting makes the
  // choice among several matches the same on every run.
  std::sort(entries->begin(), entries->end());
  for (const std::string& entry : *entries) {
    if (EqualIgnoringCase(entry, name)) return entry;
  }
  return name;
}

void ResolveFileNamePair(FileSystem& fs, std::string& in_name, std::string& out_name) {
  const bool same_file = EqualIgnoringCase(in_name, out_name);
  in_name = ActualFileName(fs, in_name);
  if (same_file) out_name = in_name;
}

}  // namespace barnvent
