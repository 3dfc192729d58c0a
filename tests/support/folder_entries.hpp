// The names in a test's temporary folder, to see which files a save left.
#ifndef BARNVENT_TESTS_SUPPORT_FOLDER_ENTRIES_HPP_
#define BARNVENT_TESTS_SUPPORT_FOLDER_ENTRIES_HPP_

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace barnvent::testing {

// The names of the entries of `folder`, sorted.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_FOLDER_ENTRIES_HPP_
