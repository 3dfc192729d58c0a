/*
 * Moves bin weather numbers between text files and DesignData: each load settles the file name
 * first, then pulls numbers through a TokenReader fed block by block, and the save formats one
 * line and hands it to ReplaceDataFile.
 */
#include "data/bin_file.hpp"

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/file_field.hpp"
#include "data/token_reader.hpp"

namespace barnvent {

void LoadBuiltInBins(DesignData& d, FileSystem& fs) {
  d.BinTempFileName = DataFileToRead(fs, d.BinTempFileName);
  const std::unique_ptr<DataFileReader> built_in_file =
      OpenDataFileOrDefault(fs, d.BinTempFileName);
  TokenReader built_in({}, d.BinTempFileName, [&built_in_file](std::string& bytes) {
    return built_in_file->ReadBlock(bytes);
  });
  // The file runs city by city while the table is indexed bin first: the 18th number read is c =
  // 2, b = 3 and lands in BinHours[3][2].
  for (int c = 1; c <= kCities; ++c) {
    for (int b = 1; b <= kBins; ++b) d.BinHours[b][c] = built_in.ReadNumber();
    built_in.SkipToNextLine();
  }
  for (int b = 1; b <= kBins; ++b) {
    d.BinRange[b].Low = built_in.ReadNumber();
    d.BinRange[b].High = built_in.ReadNumber();
    built_in.SkipToNextLine();
  }
  // Closed explicitly because the destructor would ignore a failed close.
  built_in_file->Close();
}

// Nothing is rolled back: when the own-location file fails, the built-in figures in d have already
// been replaced.
void LoadBinTemperatures(DesignData& d, FileSystem& fs) {
  LoadBuiltInBins(d, fs);
  ResolveFileNamePair(fs, d.OwnTempInFileName, d.OwnTempOutFileName);
  const std::unique_ptr<DataFileReader> own_file = OpenDataFileOrDefault(fs, d.OwnTempInFileName);
  TokenReader own({}, d.OwnTempInFileName,
                  [&own_file](std::string& bytes) { return own_file->ReadBlock(bytes); });
  for (int b = 1; b <= kBins; ++b) d.BinHours[b][kOwnLocation] = own.ReadNumber();
  own_file->Close();
}

void SaveOwnTemperatures(const DesignData& d, FileSystem& fs) {
  std::string bytes;
  for (int b = 1; b <= kBins; ++b) bytes += FormatFileField(d.BinHours[b][kOwnLocation], 5, 0);
  bytes += "\r\n";
  ReplaceDataFile(fs, d.OwnTempOutFileName, bytes);
}

}  // namespace barnvent
