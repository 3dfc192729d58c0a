// The files installed with the program: the default data files, and any other
// file it ships (the station catalogue, for example), found relative to the
// running program so that an installed copy works from any prefix and a copy
// run from its build tree uses the files of its source tree.
#ifndef BARNVENT_DATA_INSTALLED_DATA_HPP_
#define BARNVENT_DATA_INSTALLED_DATA_HPP_

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/file_system.hpp"

namespace barnvent {

// The folders of installed files for the program at `program` (an absolute
// path with its links resolved), in the order they are searched:
// - a program in a build tree (its folder holds CMakeCache.txt): the data/
//   folder of that build tree;
// - any other program: share/barnvent of its install prefix, the folder
//   ../share/barnvent beside the program's own (/usr/bin/barnvent gives
//   /usr/share/barnvent).
// The folders are listed whether they exist or not, so that a message can say
// where files were looked for. Looks only at whether CMakeCache.txt exists.
std::vector<std::filesystem::path> InstalledDataFoldersOf(const std::filesystem::path& program);

// InstalledDataFoldersOf the running program (/proc/self/exe); empty when the
// system cannot say where the program is.
std::vector<std::filesystem::path> InstalledDataFolders();

// The path of the installed file `name` (a plain name such as
// "Fan_VER.Dat"): the first of fs.InstalledFolders() that holds a regular
// file (or a link to one) of exactly that name, or nothing.
std::optional<std::string> FindInstalledFile(FileSystem& fs, const std::string& name);

// The folders of fs.InstalledFolders() as one text for a message:
// "/usr/share/barnvent", "a or b", "a, b or c"; empty when there are none.
std::string InstalledFoldersText(FileSystem& fs);

}  // namespace barnvent

#endif  // BARNVENT_DATA_INSTALLED_DATA_HPP_
