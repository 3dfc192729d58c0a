// The weather file readers, on the two sample files, on files made from them
// and on a table of malformed files.
#include "weather/weather_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/faulty_file_system.hpp"
#include "support/temp_dir.hpp"
#include "weather/hourly_weather.hpp"
#include "weather/weather_error.hpp"
#include "weather/weather_fixtures.hpp"

namespace barnvent {
namespace {

using testing::Call;
using testing::DefaultRanges;
using testing::FaultyFileSystem;
using testing::ReadFile;
using testing::TempDir;

const std::string kSamples = std::string(BARNVENT_SOURCE_DIR) + "/tests/weather/data/";
const std::string kGreensboro = kSamples + "USA_NC_Greensboro_723170_TMY3.csv";
const std::string kPiedmont = kSamples + "PVGIS_45.000N_8.000E_TMY_2005-2023.epw";

// The hours of the samples, counted independently of this program: a short
// script reading each temperature as a decimal number and putting it in the
// first bin whose bound is at or above it.
const int kGreensboroHours[kBins] = {0,    0,    6,    59,  282, 502, 863, 1288,
                                     1240, 1641, 1708, 937, 228, 6,   0};
// These add up to 8760 too. With DefaultRanges the first filled bin, 6, ends at 0 C and the last,
// 13, ends at 35 C.
const int kPiedmontHours[kBins] = {0, 0, 0, 0, 0, 166, 1297, 1841, 1618, 1725, 1392, 624, 97, 0, 0};

// Copies bins 1 to kBins into a vector that counts from 0, so that counted and expected hours
// compare as whole lists.
std::vector<int> AsVector(const BinCounts& hours) {
  std::vector<int> v;
  for (int b = 1; b <= kBins; ++b) v.push_back(hours[b]);
  return v;
}

// Taking the array by reference keeps its length in the type, so an array of another size does not
// compile.
std::vector<int> AsVector(const int (&hours)[kBins]) { return {hours, hours + kBins}; }

// Runs the whole path from file to hours per bin. A WeatherError from either step passes through
// to the caller, which the tests of refused files rely on.
std::vector<int> HoursOf(FileSystem& fs, const std::string& name) {
  return AsVector(CountBinHours(ReadWeatherFile(fs, name), DefaultRanges()));
}

// Only the line feed is removed: lines of a CR LF file keep their CR at the end. A line feed at
// the end of the text adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Puts `end` after every line, the last one included.
std::string Join(const std::vector<std::string>& lines, const std::string& end) {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

// Splits at every comma, even inside quotes, and drops an empty field at the end of the line. The
// results are joined again only for data rows and the DATA PERIODS line.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

// A comma is added once the line has some text, so the first field must not be empty. In the rows
// joined here it is a date, a year or the words DATA PERIODS.
std::string JoinFields(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& f : fields) line += (line.empty() ? "" : ",") + f;
  return line;
}

TEST(WeatherFile, SampleFilesGiveTheirIndependentlyCountedHours) {
  PosixFileSystem fs;
  EXPECT_EQ(HoursOf(fs, kGreensboro), AsVector(kGreensboroHours));
  EXPECT_EQ(HoursOf(fs, kPiedmont), AsVector(kPiedmontHours));
  const HourlyWeather tmy3 = ReadWeatherFile(fs, kGreensboro);
  EXPECT_EQ(tmy3.format, "TMY3 CSV");
  EXPECT_EQ(tmy3.place, "723170 GREENSBORO PIEDMONT TRIAD INT, NC");
  const HourlyWeather epw = ReadWeatherFile(fs, kPiedmont);
  EXPECT_EQ(epw.format, "EPW");
  EXPECT_EQ(epw.place, "(45.000000, 8.000000)");
}

// The Greensboro file has CR LF line ends, the Piedmont one LF: each read
// with the other's line ends, and with a byte order mark, gives the same.
TEST(WeatherFile, LineEndsAndByteOrderMarkMakeNoDifference) {
  TempDir dir;
  PosixFileSystem fs(dir.path());
  const std::vector<std::string> tmy3 = Lines(ReadFile(kGreensboro));
  const std::vector<std::string> epw = Lines(ReadFile(kPiedmont));
  std::vector<std::string> tmy3_lf;
  // In a line without CR, find gives npos and substr then keeps the whole line.
  for (std::string line : tmy3) tmy3_lf.push_back(line.substr(0, line.find('\r')));
  dir.Write("lf.csv", Join(tmy3_lf, "\n"));
  dir.Write("bom.csv", "\xEF\xBB\xBF" + Join(tmy3_lf, "\r\n"));
  dir.Write("crlf.epw", Join(epw, "\r\n"));
  // The two extra line feeds make empty lines after the last row, which are accepted. An empty
  // line between rows is refused, as the table of malformed files shows.
  dir.Write("bom.epw", "\xEF\xBB\xBF" + Join(epw, "\n") + "\n\n");
  EXPECT_EQ(HoursOf(fs, "lf.csv"), AsVector(kGreensboroHours));
  EXPECT_EQ(HoursOf(fs, "bom.csv"), AsVector(kGreensboroHours));
  EXPECT_EQ(HoursOf(fs, "crlf.epw"), AsVector(kPiedmontHours));
  EXPECT_EQ(HoursOf(fs, "bom.epw"), AsVector(kPiedmontHours));
}

// A leap year made from the Greensboro file: the 24 rows of 28 February again
// as 29 February, at 45 C, so that counting them would show in bin 15.
TEST(WeatherFile, LeapYearFileGivesTheHoursWithoutItsLeapDay) {
  TempDir dir;
  PosixFileSystem fs(dir.path());
  std::vector<std::string> leap;
  std::vector<std::string> leap_day;
  for (const std::string& line : Lines(ReadFile(kGreensboro))) {
    // The copies wait in leap_day while the rows of 28 February go by, and are put in before the
    // first row that follows. Clearing them stops a second insertion, and the header lines pass
    // because nothing is waiting yet.
    if (!line.starts_with("02/28/") && !leap_day.empty()) {
      leap.insert(leap.end(), leap_day.begin(), leap_day.end());
      leap_day.clear();
    }
    leap.push_back(line);
    if (line.starts_with("02/28/")) {
      std::vector<std::string> fields = Split(line);
      // Characters 3 and 4 of MM/DD/YYYY are the day, so 02/28 becomes 02/29 and the year stays.
      fields[0].replace(3, 2, "29");
      // Index 31 is field 32, the dry-bulb temperature of this file. Bin 15 is empty in the
      // expected hours, so even one counted row of the added day would show.
      fields[31] = "45.0";
      leap_day.push_back(JoinFields(fields));
    }
  }
  // Two header lines and 366 days of 24 rows. This fails first if the leap day was not inserted,
  // which the comparison of hours could not tell.
  ASSERT_EQ(leap.size(), 2u + 8784u);
  dir.Write("leap.csv", Join(leap, "\n"));
  EXPECT_EQ(HoursOf(fs, "leap.csv"), AsVector(kGreensboroHours));
}

// A half-hourly file made from the Piedmont one: every row twice, at minutes
// 30 and 60, with 2 records per hour in DATA PERIODS.
TEST(WeatherFile, HalfHourlyFileGivesTheHoursOfAYear) {
  TempDir dir;
  PosixFileSystem fs(dir.path());
  std::vector<std::string> half;
  const std::vector<std::string> lines = Lines(ReadFile(kPiedmont));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> fields = Split(lines[i]);
    // Index 7 is the eighth and last header line, and its third field is the number of records per
    // hour. The other header lines are copied unsplit.
    if (i == 7) {
      fields[2] = "2";
      half.push_back(JoinFields(fields));
    } else if (i < 8) {
      half.push_back(lines[i]);
    } else {
      // Index 4 is the minute. Writing 30 before 60 keeps the records in time order, and both
      // carry the temperature of the original hour.
      fields[4] = "30";
      half.push_back(JoinFields(fields));
      fields[4] = "60";
      half.push_back(JoinFields(fields));
    }
  }
  dir.Write("half.epw", Join(half, "\n"));
  const HourlyWeather weather = ReadWeatherFile(fs, "half.epw");
  EXPECT_EQ(weather.records_per_hour, 2);
  // Twice as many records give the same hours, so each record must count for half an hour.
  EXPECT_EQ(AsVector(CountBinHours(weather, DefaultRanges())), AsVector(kPiedmontHours));
}

constexpr char kEpwHeader[] =
    "LOCATION,Somewhere,ST,CTY,Source,000000,45.0,8.0,1.0,250.0\n"
    "DESIGN CONDITIONS,0\n"
    "TYPICAL/EXTREME PERIODS,0\n"
    "GROUND TEMPERATURES,0\n"
    "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\n"
    "COMMENTS 1,test\n"
    "COMMENTS 2,test\n"
    "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\n";
constexpr char kTmy3Header[] =
    "723170,\"GREENSBORO, TEST\",NC,-5.0,36.100,-79.950,273\n"
    "Date (MM/DD/YYYY),Time (HH:MM),GHI (W/m^2),Dry-bulb (C),Dry-bulb source\n";

std::string Epw(const std::string& rows) { return kEpwHeader + rows; }
std::string Tmy3(const std::string& rows) { return kTmy3Header + rows; }

TEST(WeatherFile, MalformedFilesAreRefusedAtTheirFirstFault) {
  // Messages give file, line and, where one field is at fault, the column, both counted from 1. In
  // "2018,1,1,2,0,A7,99.9,1.0" the temperature starts after 16 characters, hence column 17. Faults
  // of the whole file, such as its length, have no line.
  struct Case {
    const char* name;
    std::string text;
    const char* message;  // after "f: "
  };
  const std::string row1 = "2018,1,1,1,0,A7,2.5,1.0\n";
  const std::string tmy3_row1 = "01/01/1988,01:00,0,2.5,A\n";
  // The header cut at 90 characters ends in its third line: the first two take 59 and 20. For zero
  // records per hour, the digit is 10 characters after the P of "PERIODS,1,1". EPW values of 99.9
  // and 999 are reported as missing, while 70.01 is out of range; in TMY3, -9900 is out of range
  // and only an empty field is missing.
  const Case kCases[] = {
      {"empty file", "", "f: is neither an EPW nor a TMY3 CSV weather file"},
      {"neither format", "hello\nworld\n", "f: is neither an EPW nor a TMY3 CSV weather file"},
      {"header cut short", std::string(kEpwHeader).substr(0, 90),
       "f: ends within the 8 header lines"},
      {"no DATA PERIODS line", "LOCATION,x\n2\n3\n4\n5\n6\n7\n8\n" + row1,
       "f:8:1: expected the DATA PERIODS line, the last of the 8 header lines"},
      {"zero records per hour",
       std::string(kEpwHeader).replace(std::string(kEpwHeader).find("PERIODS,1,1") + 10, 1, "0") +
           row1,
       "f:8:16: records per hour must be a whole number from 1 to 60, not \"0\""},
      {"EPW missing value", Epw(row1 + "2018,1,1,2,0,A7,99.9,1.0\n"),
       "f:10:17: missing dry-bulb temperature (99.9)"},
      {"EPW missing value above the mark", Epw(row1 + "2018,1,1,2,0,A7,999,1.0\n"),
       "f:10:17: missing dry-bulb temperature (999)"},
      {"EPW empty temperature", Epw(row1 + "2018,1,1,2,0,A7,,1.0\n"),
       "f:10:17: missing dry-bulb temperature"},
      {"EPW temperature with a unit", Epw(row1 + "2018,1,1,2,0,A7,2.5C,1.0\n"),
       "f:10:17: dry-bulb temperature \"2.5C\" is not a number"},
      {"EPW word for a temperature", Epw("2018,1,1,1,0,A7,abc,1.0\n"),
       "f:9:17: dry-bulb temperature \"abc\" is not a number"},
      {"EPW too hot", Epw(row1 + "2018,1,1,2,0,A7,70.01,1.0\n"),
       "f:10:17: dry-bulb temperature 70.01 is outside -90 to 70 C"},
      {"EPW too cold", Epw("2018,1,1,1,0,A7,-90.5,1.0\n"),
       "f:9:17: dry-bulb temperature -90.5 is outside -90 to 70 C"},
      {"EPW row repeated", Epw(row1 + row1),
       "f:10:6: record out of time order (01/01 01:00 after 01/01 01:00)"},
      {"EPW rows swapped", Epw("2018,1,1,2,0,A7,2.5,1.0\n" + row1),
       "f:10:6: record out of time order (01/01 01:00 after 01/01 02:00)"},
      {"EPW 30 February", Epw("2018,2,30,1,0,A7,2.5,1.0\n"),
       "f:9:6: not a valid date and time (02/30 01:00)"},
      {"EPW hour 0", Epw("2018,1,1,0,0,A7,2.5,1.0\n"),
       "f:9:6: not a valid date and time (01/01 00:00)"},
      {"EPW fractional hour", Epw("2018,1,1,1.5,0,A7,2.5,1.0\n"),
       "f:9:10: \"1.5\" is not a whole number"},
      {"EPW row cut short", Epw(row1 + "2018,1,1,2,0,A7"),
       "f:10: row has 6 fields; the dry-bulb temperature is field 7"},
      {"EPW empty line among rows", Epw(row1 + "\n" + row1),
       "f:10: row has 1 fields; the dry-bulb temperature is field 7"},
      {"EPW wrong length", Epw(row1 + "2018,1,1,2,0,A7,2.5,1.0\n"),
       "f: 2 hourly records; a year has 8760 (8784 in a leap year)"},
      {"TMY3 no dry-bulb column", "723170,\"X\",NC,-5.0,36.1,-79.9,273\nDate,Time,GHI\n",
       "f: is neither an EPW nor a TMY3 CSV weather file"},
      {"TMY3 missing temperature", Tmy3(tmy3_row1 + "01/01/1988,02:00,0,,A\n"),
       "f:4:20: missing dry-bulb temperature"},
      {"TMY3 non-numeric temperature", Tmy3("01/01/1988,01:00,0,N/A,A\n"),
       "f:3:20: dry-bulb temperature \"N/A\" is not a number"},
      {"TMY3 missing-value mark", Tmy3("01/01/1988,01:00,0,-9900,A\n"),
       "f:3:20: dry-bulb temperature -9900 is outside -90 to 70 C"},
      {"TMY3 bad date", Tmy3("1988-01-01,01:00,0,2.5,A\n"),
       "f:3:1: \"1988-01-01\" is not a date MM/DD/YYYY"},
      {"TMY3 bad time", Tmy3("01/01/1988,1:00:00,0,2.5,A\n"),
       "f:3:12: \"1:00:00\" is not a time HH:MM"},
      {"TMY3 out of order", Tmy3("01/01/1988,02:00,0,2.5,A\n" + tmy3_row1),
       "f:4:1: record out of time order (01/01 01:00 after 01/01 02:00)"},
      {"TMY3 row cut short", Tmy3(tmy3_row1 + "01/01/1988,02:00,0"),
       "f:4: row has 3 fields; the dry-bulb temperature is field 4"},
      {"TMY3 wrong length", Tmy3(tmy3_row1),
       "f: 1 hourly records; a year has 8760 (8784 in a leap year)"},
  };
  TempDir dir;
  PosixFileSystem fs(dir.path());
  for (const Case& c : kCases) {
    // Each case overwrites the same file, so every message starts with "f".
    dir.Write("f", c.text);
    try {
      HoursOf(fs, "f");
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const WeatherError& e) {
      // Making a string of what() compares the text; two char pointers would compare as addresses.
      EXPECT_EQ(std::string(e.what()), c.message) << "case " << c.name;
      EXPECT_EQ(e.status(), 65) << "case " << c.name;
    }
  }
}

// The Greensboro file cut off in the middle of a row, as a download that
// stopped would leave it.
TEST(WeatherFile, TruncatedSampleNamesItsLastLine) {
  TempDir dir;
  PosixFileSystem fs(dir.path());
  const std::string whole = ReadFile(kGreensboro);
  std::size_t cut = 0;
  for (int line = 0; line < 1001; ++line) cut = whole.find('\n', cut) + 1;
  dir.Write("cut.csv", whole.substr(0, cut + 40));
  try {
    HoursOf(fs, "cut.csv");
    ADD_FAILURE() << "no error";
  } catch (const WeatherError& e) {
    EXPECT_EQ(std::string(e.what()),
              "cut.csv:1002: row has 9 fields; the dry-bulb temperature is field 32");
    EXPECT_EQ(e.status(), 65);
  }
}

TEST(WeatherFile, OnlyARegularFileOfAtMost64MiBIsRead) {
  TempDir dir;
  std::filesystem::create_directory(dir / "folder");
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so a reader
  // that did so would hang this test.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  dir.Write("large.epw", "");
  // One byte over the limit, while limit.epw below is exactly 67108864 bytes and still read. The
  // bytes added by resizing read as zero.
  std::filesystem::resize_file(dir / "large.epw", (std::uintmax_t{64} << 20) + 1);
  dir.Write("limit.epw", "");
  std::filesystem::resize_file(dir / "limit.epw", std::uintmax_t{64} << 20);
  std::filesystem::create_symlink(kGreensboro, dir / "link.csv");
  // A relative link target is resolved from the folder holding the link, so this reaches the FIFO
  // beside it.
  std::filesystem::create_symlink("fifo", dir / "link-to-fifo");
  // `name` is the path given to the reader and also the start of the message. Status 65 goes with
  // a file that is there but refused, 66 with one that cannot be read.
  struct Case {
    const char* name;
    const char* message;
    int status;
  } const kCases[] = {
      {"folder", "folder: is a folder, not a file", 65},
      {"fifo", "fifo: is not a regular file", 65},
      {"link-to-fifo", "link-to-fifo: is not a regular file", 65},
      {"large.epw", "large.epw: is larger than 64 MiB", 65},
      // 64 MiB of zero bytes is read, and is then of neither format.
      {"limit.epw", "limit.epw: is neither an EPW nor a TMY3 CSV weather file", 65},
      {"absent.epw", "absent.epw: cannot be read: No such file or directory", 66},
  };
  PosixFileSystem fs(dir.path());
  for (const auto& c : kCases) {
    try {
      ReadWeatherFile(fs, c.name);
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const WeatherError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << "case " << c.name;
      EXPECT_EQ(e.status(), c.status) << "case " << c.name;
    }
  }
  // A link to a regular file is followed, even out of the folder, and gives the hours of its
  // target.
  EXPECT_EQ(HoursOf(fs, "link.csv"), AsVector(kGreensboroHours));
}

TEST(WeatherFile, FileThatCannotBeOpenedOrReadIsReportedWithItsError) {
  TempDir dir;
  // The file is a good one, so only the injected error can make the reading fail.
  dir.Write("a.csv", ReadFile(kGreensboro));
  for (const Call call : {Call::kOpen, Call::kRead}) {
    // A new file system for each pass keeps the failure set for opening from acting in the pass
    // for reading.
    FaultyFileSystem fs(dir.path());
    // "Permission denied" in the expected message is the system's text for EACCES. Opening and
    // reading must report it in the same words.
    fs.Fail(call, EACCES);
    try {
      ReadWeatherFile(fs, "a.csv");
      ADD_FAILURE() << "case " << CallName(call) << ": no error";
    } catch (const WeatherError& e) {
      EXPECT_EQ(std::string(e.what()), "a.csv: cannot be read: Permission denied")
          << "case " << CallName(call);
      EXPECT_EQ(e.status(), 66) << "case " << CallName(call);
    }
  }
}

}  // namespace
}  // namespace barnvent
