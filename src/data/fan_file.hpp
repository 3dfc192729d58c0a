// The fan catalogue file (FanInFileName / FanOutFileName, "Fan_VER.Dat"):
// one line per fan model a to j, each with the six numbers FanFlow[1..3][k]
// and then FanVer[1..3][k].
#ifndef BARNVENT_DATA_FAN_FILE_HPP_
#define BARNVENT_DATA_FAN_FILE_HPP_

#include "data/design_data.hpp"
#include "data/file_system.hpp"

namespace barnvent {

// Reads FanFlow and FanVer of all ten models from the file FanInFileName,
// under the reading rules of data/token_reader.hpp: each record takes the
// next six numbers and the rest of the line holding its sixth is skipped;
// numbers missing at the end of the file read as 0. The file read is the one
// ResolveFileNamePair (data/data_file_names.hpp) finds: when the name stands
// in the folder only in another letter case, that file is read and
// FanInFileName and FanOutFileName are set to its actual name; when the folder
// has no such file, the installed default is read (FanInFileName is set to its
// path) and FanOutFileName stays, so that a save writes into the folder.
// Throws RuntimeError: kFileNotFound (the place then names the folders
// searched) or errno when the file cannot be opened or read, kInvalidNumber
// for a token that is not a number.
void LoadFanData(DesignData& d, FileSystem& fs);

// Writes the catalogue to the file FanOutFileName (the name as LoadFanData
// left it: matched to the folder's letter case when the in and out names were
// the same file), replacing it whole or not
// at all (data/data_file.hpp): ten lines of six fields Real 8:2 with no other
// separator, each line ended by CR LF, 500 bytes. A value whose text needs
// more than seven characters widens its field to keep one blank before it.
// REQUIRES: every value is finite.
// Throws RuntimeError(errno, FanOutFileName) when the file cannot be written.
void SaveFanData(const DesignData& d, FileSystem& fs);

}  // namespace barnvent

#endif  // BARNVENT_DATA_FAN_FILE_HPP_
