/*
 * Follows the names file, which has one line per model with model 1 first, from the choice of its
 * file name through writing and parsing to loading it from a folder.
 */
#include "fans/fan_names.hpp"

#include <gtest/gtest.h>

#include <string>

#include "data/runtime_error.hpp"
#include "fans/fan_data_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::FaultyFileSystem;
using testing::TempDir;

TEST(FanNames, NamesFileStandsBesideTheFanFile) {
  EXPECT_EQ(FanNamesFileName("Fan_VER.Dat"), "Fan_VER.names");
  EXPECT_EQ(FanNamesFileName("FAN_VER.DAT"), "FAN_VER.names");
  EXPECT_EQ(FanNamesFileName("barn/Fan_VER.Dat"), "barn/Fan_VER.names");
}

TEST(FanNames, TenLinesOneModelEachReadBackAsWritten) {
  FanNames names;
  names[1] = "Acme 36\", belt";
  names[3] = "B\xC3\xB8rge 1200";
  names[10] = "last";
  const std::string bytes = FormatFanNames(names);
  // Models without a name keep an empty line, or later names would move to other models: six empty
  // lines stand for models 4 to 9.
  EXPECT_EQ(bytes, "Acme 36\", belt\n\nB\xC3\xB8rge 1200\n\n\n\n\n\n\nlast\n");
  EXPECT_EQ(ParseFanNames(bytes, "Fan_VER.names"), names);
}

TEST(FanNames, ReadingToleratesWhatEditorsWrite) {
  FanNames expected;
  expected[1] = "one";
  expected[2] = "two";
  expected[4] = "four";
  // Byte order mark, CR LF, blanks around a name, no last line end.
  EXPECT_EQ(ParseFanNames("\xEF\xBB\xBFone\r\n  two \r\n\r\nfour", "n"), expected);
  // Lines after the tenth are ignored.
  EXPECT_EQ(ParseFanNames("one\ntwo\n\nfour\n\n\n\n\n\n\neleventh\n", "n"), expected);
  // The lone byte FC is not UTF-8, and such text is refused rather than taken as a name.
  EXPECT_THROW(ParseFanNames("K\xFChler\n", "n"), FanDataError);
}

TEST(FanNames, FolderWithoutANamesFileHasNoNames) {
  TempDir dir;
  FaultyFileSystem fs(dir.path());
  EXPECT_EQ(LoadFanNames(fs, "Fan_VER.Dat"), FanNames{});
  // Differs from the expected file name in case alone and must still be found.
  dir.Write("fan_ver.NAMES", "found\n");
  EXPECT_EQ(LoadFanNames(fs, "Fan_VER.Dat")[1], "found");
  // A names file that is there but cannot be read is an error, not a folder without names.
  fs.Fail(testing::Call::kRead, EIO);
  EXPECT_THROW(LoadFanNames(fs, "Fan_VER.Dat"), RuntimeError);
}

}  // namespace
}  // namespace barnvent
