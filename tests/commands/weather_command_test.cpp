// `barnvent weather find | show | use`, called as functions on a temporary
// folder holding the shipped Bin_Temp.Dat and OthrTemp.Dat, with the shipped
// station catalogue as the installed one.
#include "commands/weather_command.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "commands/report_command.hpp"
#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "support/faulty_file_system.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::Call;
using testing::FaultyFileSystem;
using testing::ReadFile;
using testing::TempDir;

// These strings build on one another and are initialised from top to bottom, so their order
// matters. kSamples ends in a slash and kShipped does not, which is why uses of kShipped add one.
const std::string kSource = BARNVENT_SOURCE_DIR;
const std::string kShipped = kSource + "/data";
const std::string kSamples = kSource + "/tests/weather/data/";
const std::string kGreensboro = kSamples + "USA_NC_Greensboro_723170_TMY3.csv";
const std::string kPiedmont = kSamples + "PVGIS_45.000N_8.000E_TMY_2005-2023.epw";

// The own-location file's written form of the Greensboro hours (counted
// independently, see tests/weather): fifteen fields of five, CR LF.
constexpr char kGreensboroOwnFile[] =
    "    0    0    6   59  282  502  863 1288 1240 1641 1708  937  228    6    0\r\n";

// An argument of `{}` means the option was not given, which differs from an empty text: the
// refusal cases below expect status 64 for the one and 65 for the other.
WeatherFindOptions Options(std::optional<std::string> text, std::optional<std::string> near,
                           int count = 10) {
  WeatherFindOptions options;
  options.text = std::move(text);
  options.near = std::move(near);
  options.count = count;
  return options;
}

class WeatherCommandTest : public ::testing::Test {
 protected:
  // Only the two temperature files are copied. Stations.tsv is not in the folder and is found in
  // the shipped one given as second argument, which is also the path that the unknown-station
  // message names.
  WeatherCommandTest() : fs_(dir_.path(), {kShipped}) {
    dir_.Write("Bin_Temp.Dat", ReadFile(kShipped + "/Bin_Temp.Dat"));
    dir_.Write("OthrTemp.Dat", ReadFile(kShipped + "/OthrTemp.Dat"));
  }

  // These wrappers leave the streams as they are, so output of successive calls adds up; a test
  // that checks a second call on its own empties them first.
  int Find(const WeatherFindOptions& options) { return WeatherFind(options, fs_, out_, err_); }
  int Show(const std::string& source) { return WeatherShow(source, fs_, out_, err_); }
  int Use(const std::string& source, bool dry_run = false) {
    return WeatherUse(source, dry_run, fs_, out_, err_);
  }
  std::vector<std::string> OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // Declared before fs_, whose constructor takes this folder's path.
  TempDir dir_;
  FaultyFileSystem fs_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(WeatherCommandTest, FindListsMatchingStationsOneALine) {
  EXPECT_EQ(Find(Options("greensboro", {})), 0);
  EXPECT_EQ(out_.str(), "723170  GREENSBORO PIEDMONT TRIAD INT  NC    36.100   -79.950    273 m\n");
  EXPECT_EQ(err_.str(), "");
}

// Nearest first, with the distances of an independent haversine script.
TEST_F(WeatherCommandTest, FindNearListsTheNearestStationsWithTheirDistances) {
  EXPECT_EQ(Find(Options({}, "41.99,-93.62", 3)), 0);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "725486  BOONE MUNI          IA    42.050   -93.850    354 m      20.1 km");
  EXPECT_TRUE(lines[1].starts_with("725460  DES MOINES INTL AP  IA")) << lines[1];
  EXPECT_TRUE(lines[1].ends_with("      51.0 km")) << lines[1];
  EXPECT_TRUE(lines[2].starts_with("725478  WEBSTER CITY")) << lines[2];
  EXPECT_TRUE(lines[2].ends_with("      53.3 km")) << lines[2];
}

TEST_F(WeatherCommandTest, FindRefusesWhatItCannotLookFor) {
  // A missing or malformed option is wrong usage, 64; an empty or blank text is bad data, 65. A
  // search without a match succeeds with 0, yet its notice goes to the error stream, so standard
  // output stays empty when there is no station to list.
  struct Case {
    const char* name;
    WeatherFindOptions options;
    int status;
    const char* message;
  } const kCases[] = {
      {"neither", Options({}, {}), 64,
       "barnvent weather find: give either a TEXT to look for or --near LAT,LON\n"},
      {"both", Options("x", "1,2"), 64,
       "barnvent weather find: give either a TEXT to look for or --near LAT,LON\n"},
      {"one number", Options({}, "41.99"), 64,
       "barnvent weather find: --near wants LAT,LON in degrees (north and east positive), not "
       "'41.99'\n"},
      {"latitude beyond a pole", Options({}, "91,0"), 64,
       "barnvent weather find: --near wants LAT,LON in degrees (north and east positive), not "
       "'91,0'\n"},
      {"count 0", Options({}, "1,2", 0), 64, "barnvent weather find: --count must be 1 or more\n"},
      {"empty text", Options("", {}), 65, "barnvent weather find: the text to look for is empty\n"},
      {"blank text", Options("  ", {}), 65,
       "barnvent weather find: the text to look for is empty\n"},
      {"no match", Options("zzzz", {}), 0, "barnvent weather find: no station matches 'zzzz'\n"},
  };
  for (const auto& c : kCases) {
    out_.str("");
    err_.str("");
    EXPECT_EQ(Find(c.options), c.status) << "case " << c.name;
    EXPECT_EQ(err_.str(), c.message) << "case " << c.name;
    EXPECT_EQ(out_.str(), "") << "case " << c.name;
  }
}

TEST_F(WeatherCommandTest, ShowPrintsTheRangesTheirHoursAndTheTotal) {
  // One table serves both sources: the hours stored for the station and those counted from its
  // hourly file must agree range by range. The ranges are not equally wide, the first spanning 15
  // degrees and the last 10, and the hours add up to the 8760 of a year.
  const std::string table =
      "Temperature Range, C      Hrs. in Range\n"
      "   -40.0 to  -25.0               0\n"
      "   -25.0 to  -20.0               0\n"
      "   -20.0 to  -15.0               6\n"
      "   -15.0 to  -10.0              59\n"
      "   -10.0 to   -5.0             282\n"
      "    -5.0 to    0.0             502\n"
      "     0.0 to    5.0             863\n"
      "     5.0 to   10.0            1288\n"
      "    10.0 to   15.0            1240\n"
      "    15.0 to   20.0            1641\n"
      "    20.0 to   25.0            1708\n"
      "    25.0 to   30.0             937\n"
      "    30.0 to   35.0             228\n"
      "    35.0 to   40.0               6\n"
      "    40.0 to   50.0               0\n"
      "             Total            8760\n";
  EXPECT_EQ(Show("723170"), 0);
  EXPECT_EQ(out_.str(),
            "Hours of station 723170 GREENSBORO PIEDMONT TRIAD INT, NC\n"
            "Place: 36.100 N, 79.950 W, 273 m\n" +
                table);
  out_.str("");
  EXPECT_EQ(Show(kGreensboro), 0);
  EXPECT_EQ(out_.str(), "Hours of " + kGreensboro +
                            " (TMY3 CSV, 1 record per hour)\n"
                            "Place: 723170 GREENSBORO PIEDMONT TRIAD INT, NC\n" +
                            table);
  EXPECT_EQ(err_.str(), "");
}

TEST_F(WeatherCommandTest, UsePrintsWhatItReplacesThenWritesTheWrittenForm) {
  const std::string old_file = dir_.Read("OthrTemp.Dat");
  // The dry run comes first, while the folder still holds the shipped hours, so its `Now` column
  // shows those.
  EXPECT_EQ(Use("723170", /*dry_run=*/true), 0);
  EXPECT_EQ(dir_.Read("OthrTemp.Dat"), old_file);
  const std::vector<std::string> dry = OutLines();
  // Two heading lines, fifteen ranges, a total and the closing note make 19 lines, so range n is
  // at index n + 1.
  ASSERT_EQ(dry.size(), 19u);
  EXPECT_EQ(dry[0],
            "Would replace the own location's hours in OthrTemp.Dat with those of station 723170 "
            "GREENSBORO PIEDMONT TRIAD INT, NC");
  EXPECT_EQ(dry[1], "Temperature Range, C        Now       New");
  // The shipped own location (Des Moines) against Greensboro, bin 2.
  EXPECT_EQ(dry[3], "   -25.0 to  -20.0        43         0");
  EXPECT_EQ(dry[17], "             Total      8760      8760");
  EXPECT_EQ(dry[18], "Dry run: OthrTemp.Dat left as it was.");

  out_.str("");
  EXPECT_EQ(Use(kPiedmont), 0);
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(dir_.Read("OthrTemp.Dat"),
            "    0    0    0    0    0  166 1297 1841 1618 1725 1392  624   97    0    0\r\n");
  EXPECT_EQ(OutLines().back(), "Wrote OthrTemp.Dat.");

  out_.str("");
  EXPECT_EQ(Use("723170"), 0);
  EXPECT_EQ(dir_.Read("OthrTemp.Dat"), kGreensboroOwnFile);
  EXPECT_EQ(OutLines()[3], "   -25.0 to  -20.0         0         0");
  // Index 8 is range 7: the 1297 now in place came from the hourly file used just before, the 863
  // from the station. The order of the calls therefore matters.
  EXPECT_EQ(OutLines()[8], "     0.0 to    5.0      1297       863");
}

// What the interactive program reads at start as the own location.
TEST_F(WeatherCommandTest, HoursWrittenByUseAreTheOwnLocationOfTheNextRun) {
  ASSERT_EQ(Use("723170"), 0);
  DesignData d;
  SetStartFileNames(d);
  LoadBinTemperatures(d, fs_);
  const int expected[kBins] = {0, 0, 6, 59, 282, 502, 863, 1288, 1240, 1641, 1708, 937, 228, 6, 0};
  // Ranges are numbered from 1 in BinHours and from 0 in the expected list, hence b - 1. The
  // second index selects the location.
  for (int b = 1; b <= kBins; ++b) EXPECT_EQ(d.BinHours[b][kOwnLocation], expected[b - 1]) << b;
  // The built-in cities are untouched.
  EXPECT_EQ(d.BinHours[7][4], 1247);
}

TEST_F(WeatherCommandTest, UseWritesAFirstOwnFileAndKeepsTheFoldersLetterCase) {
  std::filesystem::remove(dir_ / "OthrTemp.Dat");
  EXPECT_EQ(Use("723170"), 0);
  EXPECT_EQ(dir_.Read("OthrTemp.Dat"), kGreensboroOwnFile);
  EXPECT_EQ(OutLines()[1], "(now: OthrTemp.Dat does not exist yet)");

  std::filesystem::rename(dir_ / "OthrTemp.Dat", dir_ / "OTHRTEMP.DAT");
  out_.str("");
  EXPECT_EQ(Use(kPiedmont), 0);
  // Where file names are case-sensitive, writing under the fixed spelling would leave a second
  // file beside OTHRTEMP.DAT, and the folder would hold two sets of own hours.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "OthrTemp.Dat"));
  EXPECT_TRUE(dir_.Read("OTHRTEMP.DAT").starts_with("    0    0    0    0    0  166"));
}

// A station's hours hold for the default ranges only; an hourly file is
// counted in the folder's own.
TEST_F(WeatherCommandTest, StationIsRefusedWhenTheFolderHasOtherRanges) {
  std::string bins = dir_.Read("Bin_Temp.Dat");
  // The last 40.0 in the file is the lower limit of range 15. The new text has the same length, so
  // the rest of the file stays where it was.
  const std::size_t last = bins.rfind("40.0");
  bins.replace(last, 4, "38.0");  // bin 15 now starts at 38 C
  dir_.Write("Bin_Temp.Dat", bins);
  const std::string old_file = dir_.Read("OthrTemp.Dat");
  EXPECT_EQ(Use("723170"), 65);
  EXPECT_EQ(err_.str(),
            "Bin_Temp.Dat: has other bin ranges than those the station hours were counted for; use "
            "an hourly weather file (EPW or TMY3 CSV) of the station instead\n");
  EXPECT_EQ(dir_.Read("OthrTemp.Dat"), old_file);
  // The hourly records are counted afresh, with range 15 from 38 C. The result equals the
  // station's hours, where that range is 0, so no hour of this file reaches 38 C.
  EXPECT_EQ(Use(kGreensboro), 0);
  EXPECT_EQ(dir_.Read("OthrTemp.Dat"), kGreensboroOwnFile);
}

TEST_F(WeatherCommandTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string old_file = dir_.Read("OthrTemp.Dat");
  for (const Call call : {Call::kOpen, Call::kWrite, Call::kFsync, Call::kRename}) {
    // A new file system for each case keeps one fault from carrying over to the next; all of them
    // act on the same folder, so old_file stays the standard throughout.
    FaultyFileSystem fs(dir_.path(), {kShipped});
    std::ostringstream out;
    std::ostringstream err;
    // Reading comes first and must work: the fault is set on the write.
    fs.Fail(call, call == Call::kWrite ? ENOSPC : EIO);
    if (call == Call::kOpen) {
      // Every open fails, the reads of the weather too: a file that cannot
      // be read.
      EXPECT_EQ(WeatherUse("723170", false, fs, out, err), 66) << "case " << CallName(call);
    } else {
      EXPECT_EQ(WeatherUse("723170", false, fs, out, err), 73) << "case " << CallName(call);
      EXPECT_EQ(err.str(),
                std::string("OthrTemp.Dat: cannot be written: ") +
                    (call == Call::kWrite ? "No space left on device" : "Input/output error") +
                    " (left as it was)\n")
          << "case " << CallName(call);
      // The comparison is printed before the write is tried, so it appears even when the write
      // fails.
      EXPECT_TRUE(out.str().starts_with("Replacing the own location's hours"))
          << "case " << CallName(call);
    }
    EXPECT_EQ(dir_.Read("OthrTemp.Dat"), old_file) << "case " << CallName(call);
    // A temporary file left beside the old one counts as a failure too, whichever step went wrong.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "OthrTemp.Dat.tmp")) << "case " << CallName(call);
  }
}

TEST_F(WeatherCommandTest, BadInputGetsOneLineNamingTheFileAndLeavesTheOwnFile) {
  const std::string whole = ReadFile(kPiedmont);
  dir_.Write("cut.epw", whole.substr(0, whole.size() / 2));
  // Searching from size - 2 steps over the file's final line end and finds the one before it;
  // keeping the text up to there drops just the last record, 8760 - 1 = 8759.
  dir_.Write("short.epw", whole.substr(0, whole.rfind('\n', whole.size() - 2) + 1));
  std::string missing = whole;
  const std::size_t row = missing.find("\n2011,7,2,24,0,") + 1;
  // Finds the temperature field by its leading 18 and replaces it up to the next comma with 99.9,
  // the EPW mark for a missing dry-bulb temperature.
  const std::size_t field7 = missing.find(",18", row) + 1;
  missing.replace(field7, missing.find(',', field7) - field7, "99.9");
  dir_.Write("missing.epw", missing);
  dir_.Write("notes.txt", "not weather\n");
  std::filesystem::create_directory(dir_ / "folder.epw");
  // A plain blocking open of a FIFO for reading waits until a writer comes, and none does here, so
  // the command must turn it down without such an open or the test would hang.
  ASSERT_EQ(mkfifo((dir_ / "fifo.epw").c_str(), 0600), 0);
  dir_.Write("huge.epw", "");
  // 64 << 20 is 67108864 bytes, or 64 MiB; the file is one byte beyond that limit. resize_file
  // extends it without the test having to write the data.
  std::filesystem::resize_file(dir_ / "huge.epw", (std::uintmax_t{64} << 20) + 1);
  struct Case {
    std::string source;
    int status;
    std::string message_start;
  } const kCases[] = {
      {"999999", 65, kShipped + "/Stations.tsv: no station numbered 999999"},
      {"notes.txt", 65, "notes.txt: is neither an EPW nor a TMY3 CSV weather file"},
      {"cut.epw", 65, "cut.epw: 4392 hourly records; a year has 8760"},
      {"missing.epw", 65, "missing.epw:4400:"},
      {"short.epw", 65, "short.epw: 8759 hourly records; a year has 8760"},
      {"folder.epw", 65, "folder.epw: is a folder, not a file"},
      {"fifo.epw", 65, "fifo.epw: is not a regular file"},
      {"huge.epw", 65, "huge.epw: is larger than 64 MiB"},
      {"absent.epw", 66, "absent.epw: cannot be read: No such file or directory"},
  };
  const std::string old_file = dir_.Read("OthrTemp.Dat");
  for (const auto& c : kCases) {
    out_.str("");
    err_.str("");
    EXPECT_EQ(Use(c.source), c.status) << "case " << c.source;
    EXPECT_TRUE(err_.str().starts_with(c.message_start))
        << "case " << c.source << ": " << err_.str();
    // A named copy, because each err_.str() returns a new string and begin and end must belong to
    // the same one.
    const std::string err = err_.str();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << "case " << c.source;
    EXPECT_EQ(out_.str(), "") << "case " << c.source;
    EXPECT_EQ(dir_.Read("OthrTemp.Dat"), old_file) << "case " << c.source;
    // Emptied so that the Show check cannot pass on the message left by Use.
    err_.str("");
    EXPECT_EQ(Show(c.source), c.status) << "case " << c.source;
    EXPECT_TRUE(err_.str().starts_with(c.message_start)) << "case show " << c.source;
  }
}

// A design file that names a station or a weather file reports on the hours
// counted from it: Greensboro's hours, in the text report's bin table.
TEST_F(WeatherCommandTest, ReportReadsADesignThatNamesItsWeather) {
  // The [location] table stands last and open, so the one line each design adds below falls into
  // it.
  const std::string design_start =
      "format = \"barnvent-design-1\"\n[building]\nelevation = 300.0\nua = 900.0\nfp = 40.0\n"
      "electricity_cost = 0.10\n[herd]\nheat = [1200.0, -15.0, 0.2]\n[[stage]]\n"
      "fans = { c = 2 }\n[[stage]]\nfans = { c = 4 }\n[thermostat]\nset_points = [12.0]\n"
      "[location]\n";
  dir_.Write("Fan_VER.Dat", ReadFile(kShipped + "/Fan_VER.Dat"));
  std::filesystem::copy_file(kGreensboro, dir_ / "gso.csv");
  dir_.Write("station.toml", design_start + "station = 723170\n");
  dir_.Write("file.toml", design_start + "weather_file = \"gso.csv\"\n");
  ReportOptions options;
  options.files = {"station.toml", "file.toml"};
  options.format = "json";
  EXPECT_EQ(RunReport(options, fs_, out_, err_), 0) << err_.str();
  EXPECT_EQ(err_.str(), "");
  const std::string report = out_.str();
  const std::string hours =
      "\"hours\": [0, 0, 6, 59, 282, 502, 863, 1288, 1240, 1641, 1708, 937, 228, 6, 0]";
  // Two hits are needed, one for each design. The second search starts one character after the
  // first hit so that it cannot find the same one.
  const std::size_t first = report.find(hours);
  ASSERT_NE(first, std::string::npos) << report;
  EXPECT_NE(report.find(hours, first + 1), std::string::npos) << report;
  EXPECT_NE(report.find("\"source\": \"station 723170 GREENSBORO PIEDMONT TRIAD INT, NC\""),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("\"source\": \"gso.csv\""), std::string::npos) << report;
}

}  // namespace
}  // namespace barnvent
