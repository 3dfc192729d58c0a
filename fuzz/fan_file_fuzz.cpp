// The fan file reader on arbitrary bytes as the content of Fan_VER.Dat: the
// catalogue is read, or the run ends with the invalid-number error at a line
// of that file; nothing else may come back. A catalogue that was read is
// written back and read again, and must give the same values rounded to two
// decimals; those values are written and read once more without change.
//
// The input's length (modulo 8) also chooses how the folder holds the file,
// so that the readers and the save meet what a real folder can hold: reads
// shorter than asked, the file behind a link, a folder of the name in
// another letter case, a file with another hard link, a link to a device in
// its place, a read-only file. No save may then write anything but the
// regular file meant, or leave anything beside it.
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
using barnvent::testing::MemoryFileSystem;

enum class Shape {
  kPlain,
  kOneByteReads,
  kSevenByteReads,
  kBehindLink,     // Fan_VER.Dat -> shared/fans.dat
  kCaseAndFolder,  // a folder FAN_VER.DAT and the file fan_ver.dat
  kHardLinked,     // the file has a link outside the folder
  kLinkToDevice,   // Fan_VER.Dat -> a device; the bytes are never read
  kReadOnly,       // the file may not be written
};

// Where the bytes are, for the shape.
const char* FileOf(Shape shape) {
  switch (shape) {
    case Shape::kBehindLink:
      return "shared/fans.dat";
    case Shape::kCaseAndFolder:
      return "fan_ver.dat";
    default:
      return barnvent::kFanFileName;
  }
}

void MakeFolder(MemoryFileSystem& fs, Shape shape, std::string bytes) {
  fs.files()[FileOf(shape)] = std::move(bytes);
  switch (shape) {
    case Shape::kOneByteReads:
      fs.ShortReads(1);
      break;
    case Shape::kSevenByteReads:
      fs.ShortReads(7);
      break;
    case Shape::kBehindLink:
      fs.links()[barnvent::kFanFileName] = "shared/fans.dat";
      break;
    case Shape::kCaseAndFolder:
      fs.others()["FAN_VER.DAT"] = S_IFDIR;
      break;
    case Shape::kHardLinked:
      fs.hard_linked().insert(barnvent::kFanFileName);
      break;
    case Shape::kLinkToDevice:
      fs.files().erase(barnvent::kFanFileName);
      fs.others()["zero"] = S_IFCHR;
      fs.links()[barnvent::kFanFileName] = "zero";
      break;
    case Shape::kReadOnly:
      fs.read_only().insert(barnvent::kFanFileName);
      break;
    case Shape::kPlain:
      break;
  }
}

bool CloseToRounded(double read_back, double value) {
  return std::fabs(read_back - value) <= 0.005000001 + std::fabs(value) * 1e-15;
}

void CheckNothingForbidden(const MemoryFileSystem& fs) {
  FUZZ_CHECK(!fs.wrote_to_other_kind(), "a save wrote to an entry that is not a regular file");
  FUZZ_CHECK(!fs.replaced_read_only(), "a save replaced a read-only file");
  FUZZ_CHECK(!fs.broke_hard_link(), "a save renamed over a file with another hard link");
  FUZZ_CHECK(fs.open_count() == 0, "a descriptor was left open");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Shape shape = static_cast<Shape>(size % 8);
  const std::string input(reinterpret_cast<const char*>(data), size);
  MemoryFileSystem fs;
  MakeFolder(fs, shape, input);
  DesignData d;
  barnvent::SetStartFileNames(d);
  try {
    barnvent::LoadFanData(d, fs);
    FUZZ_CHECK(shape != Shape::kLinkToDevice, "a device was read as the fan file");
  } catch (const barnvent::RuntimeError& e) {
    CheckNothingForbidden(fs);
    if (shape == Shape::kLinkToDevice) {
      FUZZ_CHECK(
          e.code() == 13 && e.place() == "Fan_VER.Dat (a character device, not a regular file)",
          e.what());
      FUZZ_CHECK(fs.bytes_read() == 0, "the device was read");
      return 0;
    }
    FUZZ_CHECK(e.code() == barnvent::kInvalidNumber, e.what());
    FUZZ_CHECK(e.place().rfind(std::string(FileOf(shape) == std::string("fan_ver.dat")
                                               ? "fan_ver.dat"
                                               : barnvent::kFanFileName) +
                                   " line ",
                               0) == 0,
               e.what());
    return 0;
  }
  CheckNothingForbidden(fs);
  for (int k = 1; k <= barnvent::kModels; ++k) {
    for (int p = 1; p <= barnvent::kPressureLevels; ++p) {
      FUZZ_CHECK(std::isfinite(d.FanFlow[p][k]), "an air flow read is not finite");
      FUZZ_CHECK(std::isfinite(d.FanVer[p][k]), "a VER read is not finite");
    }
  }

  if (shape == Shape::kReadOnly) {
    try {
      barnvent::SaveFanData(d, fs);
      FUZZ_CHECK(false, "a read-only file was saved");
    } catch (const barnvent::RuntimeError& e) {
      FUZZ_CHECK(std::string(e.what()) == "Runtime error 013 at Fan_VER.Dat.", e.what());
    }
    CheckNothingForbidden(fs);
    FUZZ_CHECK(fs.files()[barnvent::kFanFileName] == input, "the read-only file was changed");
    return 0;
  }

  barnvent::SaveFanData(d, fs);
  CheckNothingForbidden(fs);
  const std::string written = fs.files()[FileOf(shape)];
  FUZZ_CHECK(written.size() >= 500, "the file written is shorter than ten full lines");
  // Nothing beside the file: no temporary left, the link and the folder kept.
  const std::size_t entries = fs.files().size() + fs.links().size() + fs.others().size();
  FUZZ_CHECK(entries == (shape == Shape::kBehindLink || shape == Shape::kCaseAndFolder ? 2 : 1),
             "a save left an entry beside the file or took one away");
  if (shape == Shape::kHardLinked) {
    FUZZ_CHECK(fs.hard_linked().count(barnvent::kFanFileName) == 1, "the hard link was lost");
  }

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
  CheckNothingForbidden(fs);
  return 0;
}
