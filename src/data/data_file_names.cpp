/*
 * Decides which file a data file name stands for. A plain name is compared with the data folder's
 * entries, then looked for among the installed files, while a name containing a slash bypasses
 * both searches. The load path settles names first and opens them afterwards, so the opening step
 * only has to explain a file that was found nowhere.
 */
#include "data/data_file_names.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "data/installed_data.hpp"
#include "data/runtime_error.hpp"

namespace barnvent {
namespace {

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The size test comes first because std::equal is given no end for b and would read past a shorter
// one.
bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return AsciiLower(x) == AsciiLower(y);
         });
}

bool HasFolderPart(const std::string& name) { return name.find('/') != std::string::npos; }

// The entry of the data folder that stands for `name`, or nothing.
std::optional<std::string> MatchingEntry(FileSystem& fs, const std::string& name) {
  std::optional<std::vector<std::string>> entries = fs.ListFolder();
  if (!entries) return std::nullopt;
  struct Match {
    std::string entry;
    bool regular;
  };
  std::vector<Match> matches;
  for (const std::string& entry : *entries) {
    if (!EqualIgnoringCase(entry, name)) continue;
    struct stat info {};
    // Stat follows links, so a link to a regular file counts as regular; an entry it cannot
    // examine stays a candidate, ranked with the non-regular ones.
    matches.push_back({entry, fs.Stat(entry, &info) == 0 && S_ISREG(info.st_mode)});
  }
  if (matches.empty()) return std::nullopt;
  // A folder or a device of the name would only end the run, while a file
  // beside it in another case is readable. The folder lists its entries in
  // no particular order; sorting makes the choice the same on every run.
  std::sort(matches.begin(), matches.end(), [&name](const Match& a, const Match& b) {
    // For Fan_VER.Dat, a file FAN_VER.DAT beats a folder named exactly Fan_VER.Dat; between files
    // FAN_VER.DAT and fan_ver.dat the first wins, as capitals sort lower.
    if (a.regular != b.regular) return a.regular;
    if ((a.entry == name) != (b.entry == name)) return a.entry == name;
    return a.entry < b.entry;
  });
  return matches.front().entry;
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
  if (HasFolderPart(name)) return name;
  return MatchingEntry(fs, name).value_or(name);
}

std::string DataFileToRead(FileSystem& fs, const std::string& name) {
  if (HasFolderPart(name)) return name;
  // Any matching entry ends the search, even a folder, so the installed file is not used then.
  if (std::optional<std::string> entry = MatchingEntry(fs, name)) return *entry;
  return FindInstalledFile(fs, name).value_or(name);
}

void ResolveFileNamePair(FileSystem& fs, std::string& in_name, std::string& out_name) {
  // Compared before in_name is overwritten, since the resolved name may differ from out_name.
  const bool same_file = EqualIgnoringCase(in_name, out_name);
  in_name = DataFileToRead(fs, in_name);
  if (same_file && !HasFolderPart(in_name)) out_name = in_name;
}

std::unique_ptr<DataFileReader> OpenDataFileOrDefault(FileSystem& fs, const std::string& name) {
  try {
    return std::make_unique<DataFileReader>(fs, name);
  } catch (const RuntimeError& e) {
    // Only a missing plain name gets the longer text; other errors are rethrown unchanged.
    if (e.code() != kFileNotFound || HasFolderPart(name)) throw;
    std::string where = "not in the current folder";
    const std::string installed = InstalledFoldersText(fs);
    if (!installed.empty()) where += " or " + installed;
    throw RuntimeError(kFileNotFound, name + " (" + where + ")");
  }
}

}  // namespace barnvent
