// The bin file readers on arbitrary bytes: the input up to its first NUL byte
// is Bin_Temp.Dat and the rest is OthrTemp.Dat; an input without a NUL byte
// has no own-location file. Either both files are read, or the run ends with
// the invalid-number error at a line of one of them, or with "file not found"
// for the missing own-location file once the built-in file has been read.
// Own-location hours that were read are written back and read again, and
// must give the same hours rounded to whole hours; those are written and read
// once more without change. The input's length (modulo 4) also chooses how
// the folder holds the files: whole reads, reads of one or three bytes, or
// the own-location file behind a symbolic link, which the save writes
// through and keeps.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/design_data.hpp"
#include "data/runtime_error.hpp"
#include "fuzz_check.hpp"
#include "support/memory_file_system.hpp"

namespace {

using barnvent::DesignData;
using barnvent::kBins;

bool StartsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* bytes = reinterpret_cast<const char*>(data);
  const void* nul = std::memchr(bytes, 0, size);
  const std::size_t built_in_size =
      nul == nullptr ? size : static_cast<std::size_t>(static_cast<const char*>(nul) - bytes);
  barnvent::testing::MemoryFileSystem fs;
  fs.files()[barnvent::kBinTempFileName] = std::string(bytes, built_in_size);
  const bool own_present = nul != nullptr;
  const std::size_t shape = size % 4;
  const std::string own_file = shape == 3 ? "mine/hours.dat" : barnvent::kOwnTempFileName;
  if (own_present) {
    fs.files()[own_file] = std::string(bytes + built_in_size + 1, size - built_in_size - 1);
  }
  if (shape == 1) fs.ShortReads(1);
  if (shape == 2) fs.ShortReads(3);
  if (shape == 3) fs.links()[barnvent::kOwnTempFileName] = own_file;

  DesignData d;
  barnvent::SetStartFileNames(d);
  try {
    barnvent::LoadBinTemperatures(d, fs);
    FUZZ_CHECK(own_present, "the load went on without the own-location file");
  } catch (const barnvent::RuntimeError& e) {
    FUZZ_CHECK(fs.open_count() == 0, "a descriptor was left open");
    if (e.code() == barnvent::kFileNotFound) {
      // The place names the file, then the folders it was looked for in.
      FUZZ_CHECK(!own_present && StartsWith(e.place(), "OthrTemp.Dat ("), e.what());
    } else {
      FUZZ_CHECK(e.code() == barnvent::kInvalidNumber, e.what());
      FUZZ_CHECK(StartsWith(e.place(), "Bin_Temp.Dat line ") ||
                     (own_present && StartsWith(e.place(), "OthrTemp.Dat line ")),
                 e.what());
    }
    return 0;
  }
  FUZZ_CHECK(fs.open_count() == 0, "a descriptor was left open");
  for (int b = 1; b <= kBins; ++b) {
    for (int c = 1; c <= barnvent::kOwnLocation; ++c) {
      FUZZ_CHECK(std::isfinite(d.BinHours[b][c]), "bin hours read are not finite");
    }
    FUZZ_CHECK(std::isfinite(d.BinRange[b].Low) && std::isfinite(d.BinRange[b].High),
               "a bin range read is not finite");
  }

  barnvent::SaveOwnTemperatures(d, fs);
  const std::string written = fs.files()[own_file];
  FUZZ_CHECK(written.size() >= 77, "the file written is shorter than its one full line");
  FUZZ_CHECK(fs.files().size() == 2 && fs.links().size() == (shape == 3 ? 1u : 0u),
             "a save left an entry beside the files or took one away");
  DesignData again;
  barnvent::SetStartFileNames(again);
  barnvent::LoadBinTemperatures(again, fs);
  for (int b = 1; b <= kBins; ++b) {
    const double hours = d.BinHours[b][barnvent::kOwnLocation];
    FUZZ_CHECK(std::fabs(again.BinHours[b][barnvent::kOwnLocation] - hours) <=
                   0.5 + std::fabs(hours) * 1e-15,
               "own-location hours read back");
    for (int c = 1; c <= barnvent::kCities; ++c) {
      FUZZ_CHECK(again.BinHours[b][c] == d.BinHours[b][c], "city hours changed by a save");
    }
  }
  barnvent::SaveOwnTemperatures(again, fs);
  DesignData third;
  barnvent::SetStartFileNames(third);
  barnvent::LoadBinTemperatures(third, fs);
  FUZZ_CHECK(third.BinHours == again.BinHours, "hours read back change on a second write");
  return 0;
}
