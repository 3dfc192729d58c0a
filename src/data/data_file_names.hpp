// The names of the three data files: their values at start-up, and the match
// of a name whose letter case differs from the file's in the data folder.
#ifndef BARNVENT_DATA_DATA_FILE_NAMES_HPP_
#define BARNVENT_DATA_DATA_FILE_NAMES_HPP_

#include <string>

#include "data/design_data.hpp"
#include "data/file_system.hpp"

namespace barnvent {

inline constexpr char kFanFileName[] = "Fan_VER.Dat";
inline constexpr char kBinTempFileName[] = "Bin_Temp.Dat";
inline constexpr char kOwnTempFileName[] = "OthrTemp.Dat";

// Sets the five file names to their start values (in and out names alike)
// and clears FanDataChanged and TempDataChanged.
void SetStartFileNames(DesignData& d);

// The name under which the file `name` stands in the data folder: `name`
// itself when an entry has exactly that name, when none matches it, or when
// the folder cannot be listed; otherwise the entry that equals it when the
// case of the letters A to Z is ignored (the first in byte order when there
// are several). A name with a folder part is returned as it is.
std::string ActualFileName(FileSystem& fs, const std::string& name);

// Sets `in_name` to ActualFileName(fs, in_name). `out_name` follows it when
// both named the same file (equal but for letter case), so that a file found
// as FAN_VER.DAT is written back as FAN_VER.DAT and the save question says so.
void ResolveFileNamePair(FileSystem& fs, std::string& in_name, std::string& out_name);

}  // namespace barnvent

#endif  // BARNVENT_DATA_DATA_FILE_NAMES_HPP_
