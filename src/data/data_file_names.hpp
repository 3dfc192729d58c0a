// The names of the three data files: their values at start-up, the match of a
// name whose letter case differs from the file's in the data folder, and the
// installed default read in place of a file the data folder lacks.
#ifndef BARNVENT_DATA_DATA_FILE_NAMES_HPP_
#define BARNVENT_DATA_DATA_FILE_NAMES_HPP_

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"

namespace barnvent {

inline constexpr char kFanFileName[] = "Fan_VER.Dat";
inline constexpr char kBinTempFileName[] = "Bin_Temp.Dat";
inline constexpr char kOwnTempFileName[] = "OthrTemp.Dat";

// Sets the five file names to their start values (in and out names alike)
// and clears FanDataChanged and TempDataChanged.
void SetStartFileNames(DesignData& d);

// The name under which the file `name` stands in the data folder, among the
// entries equal to it when the case of the letters A to Z is ignored: a
// regular file (or a link to one) is taken before any other kind of entry,
// then the entry of exactly that name before one in another case, then the
// first in byte order. `name` itself when no entry matches it or the folder
// cannot be listed. A name with a folder part is returned as it is.
std::string ActualFileName(FileSystem& fs, const std::string& name);

// Where the data file `name` is read from: ActualFileName(fs, name) when an
// entry of the data folder matches it; otherwise the installed file of that
// name (FindInstalledFile); otherwise `name` itself, which then cannot be
// opened. A name with a folder part is returned as it is.
std::string DataFileToRead(FileSystem& fs, const std::string& name);

// Sets `in_name` to DataFileToRead(fs, in_name). `out_name` follows it when
// both named the same file (equal but for letter case) and the file was found
// in the data folder, so that a file found as FAN_VER.DAT is written back as
// FAN_VER.DAT and the save question says so. An installed default read in
// place of a missing file leaves `out_name` as it was: the save writes the
// file into the data folder.
void ResolveFileNamePair(FileSystem& fs, std::string& in_name, std::string& out_name);

// The data file `name` open for reading, as DataFileReader opens it, except
// that a file found nowhere ends with RuntimeError(kFileNotFound, "<name>
// (not in the current folder or <installed folders>)").
std::unique_ptr<DataFileReader> OpenDataFileOrDefault(FileSystem& fs, const std::string& name);

}  // namespace barnvent

#endif  // BARNVENT_DATA_DATA_FILE_NAMES_HPP_
