// The fan file reader on arbitrary bytes as the content of Fan_VER.Dat: the
// catalogue is read, or the run ends with the invalid-number error at a line
// of that file; nothing else may come back. A catalogue that was read is
// written back and read again, and must give the same values rounded to two
// decimals; those values are written and read once more without change.
#include <cmath>
#include <cstdint>
#include <string>

#include "data/data_file_names.hpp"
#include "data/design_data.hpp"
#include "data/fan_file.hpp"
#include "data/runtime_error.hpp"
#include "fuzz_check.hpp"
#include "support/memory_file_system.hpp"

namespace {

using barnvent::DesignData;

bool CloseToRounded(double read_back, double value) {
  return std::fabs(read_back - value) <= 0.005000001 + std::fabs(value) * 1e-15;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  barnvent::testing::MemoryFileSystem fs;
  fs.files()[barnvent::kFanFileName] = std::string(reinterpret_cast<const char*>(data), size);
  DesignData d;
  barnvent::SetStartFileNames(d);
  try {
    barnvent::LoadFanData(d, fs);
  } catch (const barnvent::RuntimeError& e) {
    FUZZ_CHECK(e.code() == barnvent::kInvalidNumber, e.what());
    FUZZ_CHECK(e.place().rfind("Fan_VER.Dat line ", 0) == 0, e.what());
    FUZZ_CHECK(fs.open_count() == 0, "a descriptor was left open");
    return 0;
  }
  FUZZ_CHECK(fs.open_count() == 0, "a descriptor was left open");
  for (int k = 1; k <= barnvent::kModels; ++k) {
    for (int p = 1; p <= barnvent::kPressureLevels; ++p) {
      FUZZ_CHECK(std::isfinite(d.FanFlow[p][k]), "an air flow read is not finite");
      FUZZ_CHECK(std::isfinite(d.FanVer[p][k]), "a VER read is not finite");
    }
  }

  barnvent::SaveFanData(d, fs);
  const std::string written = fs.files()[barnvent::kFanFileName];
  FUZZ_CHECK(written.size() >= 500, "the file written is shorter than ten full lines");
  DesignData again;
  barnvent::SetStartFileNames(again);
  barnvent::LoadFanData(again, fs);
  for (int k = 1; k <= barnvent::kModels; ++k) {
    for (int p = 1; p <= barnvent::kPressureLevels; ++p) {
      FUZZ_CHECK(CloseToRounded(again.FanFlow[p][k], d.FanFlow[p][k]), "air flow read back");
      FUZZ_CHECK(CloseToRounded(again.FanVer[p][k], d.FanVer[p][k]), "VER read back");
    }
  }
  barnvent::SaveFanData(again, fs);
  DesignData third;
  barnvent::SetStartFileNames(third);
  barnvent::LoadFanData(third, fs);
  FUZZ_CHECK(third.FanFlow == again.FanFlow && third.FanVer == again.FanVer,
             "values read back change on a second write");
  return 0;
}
