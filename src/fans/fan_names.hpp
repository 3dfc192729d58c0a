// The names of the catalogue's models, kept beside the fan file in a text
// file of their own ("Fan_VER.names" beside "Fan_VER.Dat"): UTF-8, one line
// per model a to j, an empty line for a model without a name. Importing a fan
// table writes it; everything else only reads it, and a folder without one
// has no names.
#ifndef BARNVENT_FANS_FAN_NAMES_HPP_
#define BARNVENT_FANS_FAN_NAMES_HPP_

#include <string>
#include <string_view>

#include "data/file_system.hpp"
#include "data/one_based.hpp"

namespace barnvent {

// [k] is the name of model k, empty for none.
using FanNames = Table<std::string, 1, 10>;

// The names file that belongs to the fan file `fan_file_name`: its name with
// the extension (".Dat") replaced by ".names", in the same folder.
std::string FanNamesFileName(const std::string& fan_file_name);

// The file's content for `names`: ten lines, each ended by LF.
// REQUIRES: no name holds a line end.
std::string FormatFanNames(const FanNames& names);

// The names in `bytes`, the whole names file `file`. A byte order mark is
// skipped, lines may end with CR LF, blanks around a name are dropped, lines
// after the tenth are ignored and models without a line have no name.
// Throws FanDataError when the text is not UTF-8.
FanNames ParseFanNames(std::string_view bytes, const std::string& file);

// The names of the models of the fan file `fan_file_name` from its names
// file in `fs`, found in any letter case; no names when there is none.
// Throws RuntimeError when the file is there but cannot be read, and
// FanDataError when it is not UTF-8.
FanNames LoadFanNames(FileSystem& fs, const std::string& fan_file_name);

}  // namespace barnvent

#endif  // BARNVENT_FANS_FAN_NAMES_HPP_
