// Whole data files in and out of the data folder. A failure ends the program
// with a RuntimeError that carries the file's name as its place.
#ifndef BARNVENT_DATA_DATA_FILE_HPP_
#define BARNVENT_DATA_DATA_FILE_HPP_

#include <string>
#include <string_view>

#include "data/file_system.hpp"

namespace barnvent {

// The whole content of the file `name`.
// Throws RuntimeError(kFileNotFound, name) when it does not exist, and
// RuntimeError(errno, name) when it cannot be opened, read or closed.
std::string ReadDataFile(FileSystem& fs, const std::string& name);

// Makes `bytes` the content of the file `name`, creating it or replacing an
// old one. The bytes go to a temporary file beside it ("<name>.tmp"), which is
// flushed to the disk and then renamed over `name`, so that the folder holds
// either the old file or the new one, whole, never a damaged mix. The new file
// keeps the old one's permission bits, and its owner and group where the
// system allows it. When `name` is a symbolic link, the file it leads to is
// replaced and the link stays.
// Throws RuntimeError(errno, name) when any step fails; the old file is then
// left exactly as it was and the temporary file is removed.
void ReplaceDataFile(FileSystem& fs, const std::string& name, std::string_view bytes);

}  // namespace barnvent

#endif  // BARNVENT_DATA_DATA_FILE_HPP_
