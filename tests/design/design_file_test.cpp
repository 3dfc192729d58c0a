// Design files: written and read back to the same bytes and the same design,
// every kind of bad file refused with its position, the figures a file
// leaves out taken from the data files, and files that are not files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "design/design_reader.hpp"
#include "design/design_record.hpp"
#include "design/design_writer.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

// The README's first design, complete: the shipped catalogue's figures for
// models c, e and g and South Bend's hours from the shipped bin file.
constexpr const char* kFirstDesign = R"(format = "barnvent-design-1"

[building]
elevation = 300.0
ua = 900.0
fp = 40.0
electricity_cost = 0.10

[herd]
heat = [1200.0, -15.0, 0.2]

[fans.c]
flow = [1.65, 1.49, 1.30]
ver = [5.80, 5.13, 4.40]

[fans.e]
flow = [5.19, 4.72, 4.20]
ver = [8.11, 7.26, 6.36]

[fans.g]
flow = [11.09, 10.38, 9.58]
ver = [10.27, 9.44, 8.55]

[[stage]]
fans = { c = 2 }
[[stage]]
fans = { c = 2, e = 2 }
[[stage]]
fans = { c = 2, e = 2, g = 2 }

[thermostat]
set_points = [12.0, 18.0]

[location]
name = "South Bend IN"
city = 4
hours = [0, 5, 61, 186, 458, 1132, 1247, 1140, 1067, 1273, 1415, 627, 137, 12, 0]
bin_high = [-25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 35, 40, 50]
)";

// A folder holding nothing: a design that needs no data file reads in it.
class DesignFileTest : public ::testing::Test {
 protected:
  // The name "barn.toml" serves as the prefix of error messages; the text is passed in directly
  // and no such file is read. The reader turns to fs_ for figures the text leaves out.
  Design Parse(const std::string& text) { return ParseDesign(text, "barn.toml", fs_); }

  // Declared before fs_, which is built from its path.
  testing::TempDir folder_;
  PosixFileSystem fs_{folder_.path()};
};

TEST_F(DesignFileTest, WrittenDesignReadsBackToTheSameDesignAndBytes) {
  const Design first = Parse(kFirstDesign);
  EXPECT_EQ(first.stages.size(), 3U);
  // Stages and models count from 0 here: stages[2] is the third stage and fans[6] is model g, just
  // as fans[4] below is model e.
  EXPECT_EQ(first.stages[2].fans[6], 2);
  EXPECT_EQ(first.location.city, 4);
  EXPECT_EQ(first.fans[4]->flow[1], 4.72);

  // Figures that need every digit, a name to escape, fractional and huge
  // hours, the own location and a source.
  Design odd = first;
  // The lowest elevation the reader accepts; -500.5 is refused in the next test.
  odd.elevation = -500.0;
  // The sum is 0.30000000000000004 as a double, so a writer that rounded it to 0.3 would fail the
  // comparison.
  odd.ua = 0.1 + 0.2;
  odd.fp = 0.0;
  odd.electricity_cost = 1e-300;
  // Doubles compare -0.0 equal to 0.0, so a sign lost in reading can show up only in the
  // comparison of the written text. One third has no finite decimal form and needs all its digits
  // to come back unchanged.
  odd.heat = {-0.0, 1.0 / 3.0, 2.5e21};
  // The quote and the backslash must be escaped inside a TOML basic string, and the ½ takes more
  // than one byte in UTF-8.
  odd.fans[2]->name = "Brand \"X\"\\ 36\tin, ½ hp";
  // A stage without any fan is valid and has to survive the round trip too.
  odd.stages[0].fans = {};
  // Two set points for three stages, strictly rising, the first just above the limit of -100 that
  // the reader sets.
  odd.set_points = {-99.9, 1e-7};
  // City 0 stands for the own location, which the file states as own = true instead of a city
  // number.
  odd.location.city = 0;
  odd.location.name = "";
  odd.location.source = "station 725350";
  (*odd.location.hours)[3] = 186.25;
  (*odd.location.hours)[4] = 123456789012345678.0;
  (*odd.location.bin_high)[0] = -25.5;

  // The design goes to text, back to a design and to text again. Comparing the designs shows that
  // no value was lost, and comparing the texts shows that the writer settles on one form.
  for (const Design& design : {first, odd}) {
    const std::string text = WriteDesign(design);
    const Design again = Parse(text);
    EXPECT_EQ(again, design) << text;
    EXPECT_EQ(WriteDesign(again), text);
  }
  // The keys in the order of the file's definition.
  const std::string text = WriteDesign(first);
  // Each search starts where the previous key was found, so a key that occurs only earlier in the
  // text counts as missing. That is how the loop checks order as well as presence. The flow and
  // ver keys are listed once, so their order inside the tables of models e and g is not checked.
  std::size_t at = 0;
  for (const char* key : {"format =",     "[building]", "elevation =",
                          "ua =",         "fp =",       "electricity_cost =",
                          "[herd]",       "heat =",     "[fans.c]",
                          "flow =",       "ver =",      "[fans.e]",
                          "[fans.g]",     "[[stage]]",  "[thermostat]",
                          "set_points =", "[location]", "name =",
                          "city =",       "hours =",    "bin_high ="}) {
    const std::size_t found = text.find(key, at);
    // Stops the test here, because npos would be useless as the start of the next search.
    ASSERT_NE(found, std::string::npos) << key << " after " << at << "\n" << text;
    at = found;
  }
  // The input has 0.10, but the writer gives the shorter 0.1, followed by two spaces.
  EXPECT_NE(text.find("electricity_cost = 0.1  "), std::string::npos) << text;
  EXPECT_NE(text.find("fans = { c = 2, e = 2 }\n"), std::string::npos) << text;
}

TEST_F(DesignFileTest, BadFilesAreRefusedWithTheirPosition) {
  // Each case changes one line of the first design (or adds one).
  struct Case {
    const char* name;
    std::string from;  // text of kFirstDesign to replace
    std::string to;
    std::string message;  // the whole message
  } const kCases[] = {
      {"not TOML", "ua = 900.0", "ua = = 900.0", ""},
      {"wrong format", "format = \"barnvent-design-1\"", "format = \"barnvent-design-2\"",
       "barn.toml:1:10: format must be \"barnvent-design-1\""},
      {"missing format", "format = \"barnvent-design-1\"", "",
       "barn.toml:1:1: missing key 'format'"},
      {"missing key", "ua = 900.0\n", "", "barn.toml:3:1: missing key 'building.ua'"},
      {"unknown key", "fp = 40.0", "fp = 40.0\nuaa = 900.0",
       "barn.toml:7:1: unknown key 'building.uaa'"},
      {"unknown table", "[herd]", "[heard]\nx = 1\n[herd]", "barn.toml:9:2: unknown key 'heard'"},
      {"wrong type", "elevation = 300.0", "elevation = \"300\"",
       "barn.toml:4:13: building.elevation must be a number"},
      {"elevation too low", "elevation = 300.0", "elevation = -500.5",
       "barn.toml:4:13: building.elevation must be at least -500 m and below about 15267 m, "
       "where the site pressure reaches 0"},
      {"elevation too high", "elevation = 300.0", "elevation = 15300",
       "barn.toml:4:13: building.elevation must be at least -500 m and below about 15267 m, "
       "where the site pressure reaches 0"},
      {"ua zero", "ua = 900.0", "ua = 0", "barn.toml:5:6: building.ua must be greater than 0"},
      {"fp negative", "fp = 40.0", "fp = -1", "barn.toml:6:6: building.fp must be 0 or more"},
      {"cost zero", "electricity_cost = 0.10", "electricity_cost = 0.0",
       "barn.toml:7:20: building.electricity_cost must be greater than 0"},
      {"not finite", "heat = [1200.0, -15.0, 0.2]", "heat = [1200.0, nan, 0.2]",
       "barn.toml:10:17: herd.heat must be a finite number"},
      {"two coefficients", "heat = [1200.0, -15.0, 0.2]", "heat = [1200.0, -15.0]",
       "barn.toml:10:8: herd.heat must hold 3 values, not 2"},
      {"flow zero", "flow = [1.65, 1.49, 1.30]", "flow = [1.65, 0, 1.30]",
       "barn.toml:13:15: fans.c.flow must be above 0"},
      {"unknown model table", "[fans.e]", "[fans.k]",
       "barn.toml:16:7: unknown fan model "
       "'fans.k' (the models are a to j)"},
      {"unknown model letter", "fans = { c = 2, e = 2 }", "fans = { c = 2, x = 2 }",
       "barn.toml:27:17: stage 2: unknown fan model 'x' (the models are a to j)"},
      {"negative count", "fans = { c = 2 }", "fans = { c = -1 }",
       "barn.toml:25:14: stage 1: the number of fans must be 0 to 32767"},
      {"count too large", "fans = { c = 2 }", "fans = { c = 32768 }",
       "barn.toml:25:14: stage 1: the number of fans must be 0 to 32767"},
      {"fractional count", "fans = { c = 2 }", "fans = { c = 2.5 }",
       "barn.toml:25:14: stage 1: the number of fans must be a whole number"},
      {"seven stages", "[[stage]]\nfans = { c = 2, e = 2, g = 2 }",
       "[[stage]]\nfans = { c = 2, e = 2, g = 2 }\n[[stage]]\nfans = {}\n[[stage]]\nfans = {}\n"
       "[[stage]]\nfans = {}\n[[stage]]\nfans = {}",
       "barn.toml:36:1: a design has 2 to 6 [[stage]] tables, not 7"},
      {"set points not rising", "set_points = [12.0, 18.0]", "set_points = [12.0, 12.0]",
       "barn.toml:32:21: thermostat.set_points must rise strictly: 12 is not above 12"},
      {"set point at the floor", "set_points = [12.0, 18.0]", "set_points = [-100, 18.0]",
       "barn.toml:32:15: thermostat.set_points must be above -100"},
      {"set points of the wrong number", "set_points = [12.0, 18.0]", "set_points = [12.0]",
       "barn.toml:32:14: thermostat.set_points must hold 2 values, one fewer than the 3 stages, "
       "not 1"},
      {"no city", "city = 4\n", "", "barn.toml:34:1: [location] needs city = 1..10 or own = true"},
      {"city and own", "city = 4", "city = 4\nown = true",
       "barn.toml:37:7: [location] takes only one of city, own, station and weather_file"},
      {"city out of range", "city = 4", "city = 11",
       "barn.toml:36:8: location.city must be a whole number 1 to 10"},
      {"negative hours", "hours = [0, 5,", "hours = [0, -5,",
       "barn.toml:37:13: location.hours must be 0 or more"},
      {"station without a catalogue", "city = 4", "station = 725350",
       "barn.toml:36:11: location.station cannot be read here: give city = 1..10 or own = true"},
  };
  for (const Case& c : kCases) {
    std::string text = kFirstDesign;
    const std::size_t at = text.find(c.from);
    // Guards against a case whose text is no longer in the design; without this check, replace
    // would throw for a position of npos.
    ASSERT_NE(at, std::string::npos) << "case " << c.name;
    text.replace(at, c.from.size(), c.to);
    try {
      Parse(text);
      ADD_FAILURE() << "case " << c.name << ": accepted";
    } catch (const DesignError& error) {
      // Faults in the content are kInvalid, as opposed to kCannotRead for a file that could not be
      // read.
      EXPECT_EQ(error.kind(), DesignErrorKind::kInvalid) << "case " << c.name;
      if (c.message.empty()) {
        EXPECT_EQ(std::string(error.what()).substr(0, 14), "barn.toml:5:6:")
            << "case " << c.name << ": " << error.what();
      } else {
        EXPECT_EQ(error.what(), c.message) << "case " << c.name;
      }
    }
  }
}

// Starts from the complete design, removes figures that the shipped data files also hold, and
// expects the same design as before. It then tries the own location and, last, a missing fan file,
// since each step changes the folder for those after it.
TEST_F(DesignFileTest, FiguresLeftOutComeFromTheDataFiles) {
  for (const char* name : {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"}) {
    folder_.Write(name,
                  testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
  }
  std::string text = kFirstDesign;
  // Erases from the first occurrence of `from` up to, but not including, the first occurrence of
  // `to`.
  const auto cut = [&text](const std::string& from, const std::string& to) {
    text.erase(text.find(from), text.find(to) - text.find(from));
  };
  // Removes all three fan tables at once. The stages still name models c, e and g, so their
  // figures have to come from Fan_VER.Dat.
  cut("[fans.c]", "[[stage]]");
  cut("hours =", "");
  EXPECT_EQ(Parse(text), Parse(kFirstDesign));

  // The own location takes the own-location file's hours.
  std::string own = text;
  // 8 is the length of "city = 4".
  own.replace(own.find("city = 4"), 8, "own = true");
  // Replaces the shipped copy with the numbers 1 to 15, so that hours taken from this file are
  // easy to recognize: the last of the 15 bins, index 14, must be 15.
  folder_.Write("OthrTemp.Dat", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n");
  const Design design = Parse(own);
  EXPECT_EQ(design.location.city, 0);
  EXPECT_EQ((*design.location.hours)[14], 15.0);

  // A data file needed and missing is a file that cannot be read.
  folder_.Write("Fan_VER.Dat", "");
  std::filesystem::remove(folder_ / "Fan_VER.Dat");
  try {
    Parse(text);
    ADD_FAILURE() << "read without Fan_VER.Dat";
  } catch (const DesignError& error) {
    EXPECT_EQ(error.kind(), DesignErrorKind::kCannotRead) << error.what();
    // The message has to name the data file, as the fault does not lie in the design text itself.
    EXPECT_NE(std::string(error.what()).find("Fan_VER.Dat"), std::string::npos) << error.what();
  }
}

TEST_F(DesignFileTest, FilesThatAreNotDesignFilesAreRefused) {
  folder_.Write("good.toml", kFirstDesign);
  // Reading from disk must give the same design as parsing the same text directly.
  EXPECT_EQ(ReadDesignFile(fs_, "good.toml"), Parse(kFirstDesign));

  std::filesystem::create_directory(folder_ / "folder.toml");
  // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
  // look at the file type first could hang here instead of failing.
  ASSERT_EQ(mkfifo((folder_ / "fifo.toml").c_str(), 0600), 0);
  // The file exceeds the limit by the length of the design. The added # signs form a single TOML
  // comment, so size is the only thing wrong with it.
  folder_.Write("huge.toml", std::string(kFirstDesign) + std::string(kMaxDesignFileBytes, '#'));
  // The byte E9 is é in Latin-1, but in UTF-8 it begins a longer sequence that the line break cuts
  // short. The design has 38 lines and "# caf" fills five columns, hence the position 39:6.
  folder_.Write("latin1.toml", std::string(kFirstDesign) + "# caf\xe9\n");
  struct Case {
    // Serves both as the file to open and as the start of the expected message.
    const char* name;
    DesignErrorKind kind;
    std::string message;
  } const kCases[] = {
      {"missing.toml", DesignErrorKind::kCannotRead,
       "missing.toml: cannot read: No such file or directory"},
      {"folder.toml", DesignErrorKind::kCannotRead, "folder.toml: is a folder, not a design file"},
      {"fifo.toml", DesignErrorKind::kCannotRead, "fifo.toml: is a FIFO, not a design file"},
      {"huge.toml", DesignErrorKind::kInvalid,
       "huge.toml: is larger than 1 MiB, too large for a design file"},
      {"latin1.toml", DesignErrorKind::kInvalid, "latin1.toml:39:6: the file is not UTF-8 text"},
  };
  for (const Case& c : kCases) {
    try {
      ReadDesignFile(fs_, c.name);
      ADD_FAILURE() << "case " << c.name << ": accepted";
    } catch (const DesignError& error) {
      EXPECT_EQ(error.kind(), c.kind) << "case " << c.name;
      EXPECT_EQ(error.what(), c.message) << "case " << c.name;
    }
  }
}

TEST_F(DesignFileTest, SavedDesignReplacesTheFileWhole) {
  // Old content to be replaced; the comparison below would show any of it that was left behind.
  folder_.Write("barn.toml", "old");
  const Design design = Parse(kFirstDesign);
  SaveDesignFile(fs_, "barn.toml", design);
  EXPECT_EQ(folder_.Read("barn.toml"), WriteDesign(design));
  try {
    SaveDesignFile(fs_, "no-such-folder/barn.toml", design);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const DesignError& error) {
    EXPECT_EQ(error.kind(), DesignErrorKind::kCannotWrite);
    // The first 38 characters are the path, the colon and "cannot write"; whatever follows them is
    // shown on failure but not compared.
    EXPECT_EQ(std::string(error.what()).substr(0, 38), "no-such-folder/barn.toml: cannot write")
        << error.what();
  }
}

}  // namespace
}  // namespace barnvent
