/*
 * Derives the folders of installed files from the running program's path and looks names up in
 * them. The lookups ask the given FileSystem for its folders rather than calling
 * InstalledDataFolders, so another FileSystem can supply its own list.
 */
#include "data/installed_data.hpp"

#include <sys/stat.h>

#include <system_error>

namespace barnvent {

std::vector<std::filesystem::path> InstalledDataFoldersOf(const std::filesystem::path& program) {
  const std::filesystem::path folder = program.parent_path();
  std::error_code error;
  // The build tree's data/ is a link to the source tree's, made when the
  // build is configured (src/CMakeLists.txt).
  if (std::filesystem::exists(folder / "CMakeCache.txt", error)) return {folder / "data"};
  // The ".." is folded by text alone, without reading the disk.
  return {(folder / ".." / "share" / "barnvent").lexically_normal()};
}

std::vector<std::filesystem::path> InstalledDataFolders() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || program.empty()) return {};
  return InstalledDataFoldersOf(program);
}

std::optional<std::string> FindInstalledFile(FileSystem& fs, const std::string& name) {
  for (const std::string& folder : fs.InstalledFolders()) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    struct stat info {};
    // A failed call or a folder of that name moves the search on to the next folder.
    if (fs.Stat(path, &info) == 0 && S_ISREG(info.st_mode)) return path;
  }
  return std::nullopt;
}

std::string InstalledFoldersText(FileSystem& fs) {
  const std::vector<std::string> folders = fs.InstalledFolders();
  std::string text;
  for (std::size_t i = 0; i < folders.size(); ++i) {
    // With three folders, i = 1 puts in the comma and i = 2 the "or".
    if (i > 0) text += i + 1 == folders.size() ? " or " : ", ";
    text += folders[i];
  }
  return text;
}

}  // namespace barnvent
