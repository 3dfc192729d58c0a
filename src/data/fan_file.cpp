/*
 * Moves the fan tables between a text file and the FanFlow and FanVer arrays of DesignData.
 * Loading settles the file names first, then pulls in blocks only as numbers are asked for. Saving
 * builds the whole text in memory before the file is replaced.
 */
#include "data/fan_file.hpp"

#include <memory>
#include <string>

#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/file_field.hpp"
#include "data/token_reader.hpp"

namespace barnvent {

void LoadFanData(DesignData& d, FileSystem& fs) {
  ResolveFileNamePair(fs, d.FanInFileName, d.FanOutFileName);
  const std::unique_ptr<DataFileReader> file = OpenDataFileOrDefault(fs, d.FanInFileName);
  // Built after the open, so that an error names the path really opened, default included.
  TokenReader in({}, d.FanInFileName,
                 [&file](std::string& bytes) { return file->ReadBlock(bytes); });
  for (int k = 1; k <= kModels; ++k) {
    for (int p = 1; p <= kPressureLevels; ++p) d.FanFlow[p][k] = in.ReadNumber();
    for (int p = 1; p <= kPressureLevels; ++p) d.FanVer[p][k] = in.ReadNumber();
    in.SkipToNextLine();
  }
  file->Close();
}

void SaveFanData(const DesignData& d, FileSystem& fs) {
  std::string bytes;
  for (int k = 1; k <= kModels; ++k) {
    for (int p = 1; p <= kPressureLevels; ++p) bytes += FormatFileField(d.FanFlow[p][k], 8, 2);
    for (int p = 1; p <= kPressureLevels; ++p) bytes += FormatFileField(d.FanVer[p][k], 8, 2);
    bytes += "\r\n";
  }
  ReplaceDataFile(fs, d.FanOutFileName, bytes);
}

}  // namespace barnvent
