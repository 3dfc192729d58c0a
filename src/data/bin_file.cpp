#include "data/bin_file.hpp"

#include <string>

#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/file_field.hpp"
#include "data/token_reader.hpp"

namespace barnvent {

void LoadBuiltInBins(DesignData& d, FileSystem& fs) {
  d.BinTempFileName = DataFileToRead(fs, d.BinTempFileName);
  TokenReader built_in(ReadDataFileOrDefault(fs, d.BinTempFileName), d.BinTempFileName);
  for (int c = 1; c <= kCities; ++c) {
    for (int b = 1; b <= kBins; ++b) d.BinHours[b][c] = built_in.ReadNumber();
    built_in.SkipToNextLine();
  }
  for (int b = 1; b <= kBins; ++b) {
    d.BinRange[b].Low = built_in.ReadNumber();
    d.BinRange[b].High = built_in.ReadNumber();
    built_in.SkipToNextLine();
  }
}

void LoadBinTemperatures(DesignData& d, FileSystem& fs) {
  LoadBuiltInBins(d, fs);
  ResolveFileNamePair(fs, d.OwnTempInFileName, d.OwnTempOutFileName);
  TokenReader own(ReadDataFileOrDefault(fs, d.OwnTempInFileName), d.OwnTempInFileName);
  for (int b = 1; b <= kBins; ++b) d.BinHours[b][kOwnLocation] = own.ReadNumber();
}

void SaveOwnTemperatures(const DesignData& d, FileSystem& fs) {
  std::string bytes;
  for (int b = 1; b <= kBins; ++b) bytes += FormatFileField(d.BinHours[b][kOwnLocation], 5, 0);
  bytes += "\r\n";
  ReplaceDataFile(fs, d.OwnTempOutFileName, bytes);
}

}  // namespace barnvent
