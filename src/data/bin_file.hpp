// The bin weather files: the built-in bin file (BinTempFileName,
// "Bin_Temp.Dat", read only) with the hours of the ten cities and the 15 bin
// ranges, and the own-location file (OwnTempInFileName / OwnTempOutFileName,
// "OthrTemp.Dat") with the hours of location 11.
#ifndef BARNVENT_DATA_BIN_FILE_HPP_
#define BARNVENT_DATA_BIN_FILE_HPP_

#include "data/design_data.hpp"
#include "data/file_system.hpp"

namespace barnvent {

// Reads the built-in bin file, then the own-location file, under the reading
// rules of data/token_reader.hpp:
// - built-in file: ten city records of 15 numbers, BinHours[1..15][c] for
//   c = 1..10, then 15 range records of 2 numbers, Low and High of
//   BinRange[b]; the rest of the line holding a record's last number is
//   skipped;
// - own-location file: 15 numbers in a row, BinHours[1..15][11], wherever
//   the line ends fall.
// Numbers missing at the end of a file read as 0. Each name is matched to
// the folder's letter case, or replaced by the installed default, as
// LoadFanData does. The own-location file is opened only after the built-in
// file has been read.
// Throws RuntimeError: kFileNotFound or errno when a file cannot be opened or
// read, kInvalidNumber for a token that is not a number.
void LoadBinTemperatures(DesignData& d, FileSystem& fs);

// The first half of LoadBinTemperatures: the built-in bin file alone, into
// BinHours[1..15][1..10] and BinRange, with the same rules and failures.
void LoadBuiltInBins(DesignData& d, FileSystem& fs);

// Writes BinHours[1..15][11] to the file OwnTempOutFileName (the name as
// LoadBinTemperatures left it: matched to the folder's letter case when the
// in and out names were the same file), replacing it
// whole or not at all (data/data_file.hpp): one line of 15 fields Real 5:0
// (whole hours, halves away from zero) with no other separator and CR LF,
// 77 bytes. A value whose text needs more than four characters widens its
// field to keep one blank before it.
// REQUIRES: every value is finite.
// Throws RuntimeError(errno, OwnTempOutFileName) when the file cannot be
// written.
void SaveOwnTemperatures(const DesignData& d, FileSystem& fs);

}  // namespace barnvent

#endif  // BARNVENT_DATA_BIN_FILE_HPP_
