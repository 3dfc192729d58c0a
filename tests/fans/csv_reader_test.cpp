/*
 * Feeds byte strings to ReadCsv and checks either the records it returns or the message of the
 * FanDataError it throws. Flatten turns records into short strings, so that a whole result is
 * compared at once; the places of single fields have a test of their own. Lines and columns count
 * from 1.
 */
#include "fans/csv_reader.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fans/fan_data_error.hpp"

namespace barnvent {
namespace {

// Each record as its fields joined by '|', with the record's line in front.
std::vector<std::string> Flatten(const std::vector<CsvRecord>& records) {
  std::vector<std::string> rows;
  for (const CsvRecord& record : records) {
    // This is the line of the file on which the record starts, so skipped rows and line breaks
    // inside quotes show up in it.
    std::string row = std::to_string(record.line) + ":";
    for (std::size_t i = 0; i < record.fields.size(); ++i) {
      row += (i > 0 ? "|" : "") + record.fields[i].text;
    }
    rows.push_back(row);
  }
  return rows;
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> records;
};

TEST(CsvReader, FieldsAndRecordsFollowTheCommaSeparatedForm) {
  const ReadCase kCases[] = {
      {"plain LF lines", "a,b\n1,2\n", {"1:a|b", "2:1|2"}},
      {"CR LF lines", "a,b\r\n1,2\r\n", {"1:a|b", "2:1|2"}},
      {"CR alone ends a line", "a,b\r1,2", {"1:a|b", "2:1|2"}},
      {"no line end after the last record", "a\n1", {"1:a", "2:1"}},
      {"comma inside quotes", "name,x\n\"Fan, 36 in\",1\n", {"1:name|x", "2:Fan, 36 in|1"}},
      {"doubled quote inside quotes", "\"say \"\"hi\"\"\",2\n", {"1:say \"hi\"|2"}},
      {"line break inside quotes keeps it and counts the line",
       "\"a\r\nb\",1\nc,2\n",
       {"1:a\r\nb|1", "3:c|2"}},
      {"quote inside an unquoted field is a character", "36\" fan,1\n", {"1:36\" fan|1"}},
      {"empty fields", ",,x,\n", {"1:||x|"}},
      {"empty quoted field", "\"\",1\n", {"1:|1"}},
      {"blank lines and rows of commas are left out", "a\n\n,,\n \n1\n", {"1:a", "5:1"}},
      {"byte order mark skipped", "\xEF\xBB\xBFname\n", {"1:name"}},
      {"UTF-8 kept as it is",
       "L\xC3\xBC"
       "fter\n",
       {"1:L\xC3\xBC"
        "fter"}},
  };
  for (const ReadCase& c : kCases) {
    EXPECT_EQ(Flatten(ReadCsv(c.bytes, "t.csv")), c.records) << "case " << c.name;
  }
}

TEST(CsvReader, FieldsKnowTheirLineAndCharacterColumn) {
  // The ü is two bytes but one column; the quoted field spans two lines.
  const std::vector<CsvRecord> records = ReadCsv("\xEF\xBB\xBF\xC3\xBC,b\n\"x\ny\",  z\n", "t.csv");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].fields[1].line, 1);
  EXPECT_EQ(records[0].fields[1].column, 3);
  EXPECT_EQ(records[1].fields[1].line, 3);
  EXPECT_EQ(records[1].fields[1].column, 4);
  EXPECT_EQ(records[1].end_line, 3);
  EXPECT_EQ(records[1].end_column, 7);
}

struct FaultCase {
  const char* name;
  std::string bytes;
  const char* message;  // the whole line, place first
};

TEST(CsvReader, BadTextIsRefusedAtItsPlace) {
  // The place is the opening quote, the first character after a closing quote, or the first byte
  // of a bad sequence: "ab" before E2 82 gives column 3. The UTF-16 cases carry explicit lengths
  // because of their NUL bytes, and they expect a message of their own although FF and FE are not
  // UTF-8 either.
  const FaultCase kCases[] = {
      {"quote never closed", "a,b\n1,\"Fan 2\n",
       "t.csv:2:3: the quoted field that starts here is not closed"},
      {"text after a closing quote", "\"Fan\" 36,1\n",
       "t.csv:1:6: text after the closing quote of a field; a quote inside a quoted field is "
       "written twice (\"\")"},
      {"one-byte code page", "name\nK\xFChler\n",
       "t.csv:2:2: not UTF-8 text (byte 0xFC); save the file as UTF-8"},
      {"cut-off UTF-8 sequence", "ab\xE2\x82",
       "t.csv:1:3: not UTF-8 text (byte 0xE2); save the file as UTF-8"},
      {"encoded surrogate", "\xED\xA0\x80",
       "t.csv:1:1: not UTF-8 text (byte 0xED); save the file as UTF-8"},
      {"overlong form", "a\xC0\xAF",
       "t.csv:1:2: not UTF-8 text (byte 0xC0); save the file as UTF-8"},
      {"UTF-16", std::string("\xFF\xFEn\0a\0", 6),
       "t.csv:1:1: the file is UTF-16 text; save it as UTF-8"},
      {"UTF-16 big-endian", std::string("\xFE\xFF\0n", 4),
       "t.csv:1:1: the file is UTF-16 text; save it as UTF-8"},
  };
  for (const FaultCase& c : kCases) {
    try {
      ReadCsv(c.bytes, "t.csv");
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const FanDataError& error) {
      EXPECT_STREQ(error.what(), c.message) << "case " << c.name;
    }
  }
}

}  // namespace
}  // namespace barnvent
