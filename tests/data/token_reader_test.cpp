/*
 * Feeds short texts to TokenReader and checks the numbers it returns, the lines it counts and the
 * error it raises for a malformed token. ReadRecords drives the reader for both tables of cases,
 * and their tests repeat each case with the text given whole and in small pieces, so the outcome
 * must not depend on where a refill cuts it. A separate test uses an endless source to show that
 * the reader asks for no more than it needs.
 */
#include "data/token_reader.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "data/runtime_error.hpp"

namespace barnvent {
namespace {

// Reads `count` records of `size` numbers the way the loaders do: the numbers
// wherever the line ends fall, then the rest of the line skipped. With a
// `piece` size the reader starts with nothing and gets the file that many
// bytes at a time, so that tokens and CR LF pairs are cut between refills.
std::vector<double> ReadRecords(const std::string& bytes, int size, int count,
                                std::size_t piece = 0) {
  std::size_t given = 0;
  // Appends the next piece and returns true, or returns false with nothing added once the text is
  // used up. It must not be used with a piece of 0, which would append nothing and still return
  // true; that is why the reader gets an empty Refill in that case.
  const auto refill = [&](std::string& more) {
    if (given == bytes.size()) return false;
    const std::size_t length = std::min(piece, bytes.size() - given);
    more.append(bytes, given, length);
    given += length;
    return true;
  };
  TokenReader in(piece == 0 ? bytes : std::string(), "Fan_VER.Dat",
                 piece == 0 ? TokenReader::Refill() : TokenReader::Refill(refill));
  std::vector<double> values;
  for (int r = 0; r < count; ++r) {
    // ReadNumber may cross line ends to fill a record, whereas SkipToNextLine drops what is left
    // of the line on which the last number stood.
    for (int i = 0; i < size; ++i) values.push_back(in.ReadNumber());
    in.SkipToNextLine();
  }
  return values;
}

struct ReadCase {
  const char* name;
  std::string bytes;
  int size;
  int count;
  std::vector<double> expected;
};

// Defined ahead of kReadCases, which copies it while the file's globals are initialized in order.
const std::vector<double> kOneToTwelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// The 99s and other extra numbers would turn up in the next record if the rest of a line were not
// skipped. String literals are split after \x01 and \x1a because a hex escape takes in every hex
// digit that follows, so "\x013" would be a single character.
const ReadCase kReadCases[] = {
    {"one record per line", "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n", 6, 2, kOneToTwelve},
    {"record over two lines, the next starts on the line after its sixth number",
     "1 2 3\r\n4 5 6 99\r\n7 8 9 10 11 12\r\n", 6, 2, kOneToTwelve},
    {"numbers after the sixth on its line are skipped",
     "1 2 3 4 5 6 7 8\r\n9 10 11 12 13 14\r\n",
     6,
     2,
     {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14}},
    {"trailing text after the sixth number is ignored",
     "1 2 3 4 5 6 model a, 5. .5\r\n7 8 9 10 11 12 x\r\n", 6, 2, kOneToTwelve},
    {"blank lines between records are skipped", "1 2 3 4 5 6\r\n\r\n   \r\n7 8 9 10 11 12\r\n", 6,
     2, kOneToTwelve},
    {"CR alone ends a line", "1 2 3 4 5 6 99\r7 8 9 10 11 12 99\r", 6, 2, kOneToTwelve},
    {"LF alone ends a line", "1 2 3 4 5 6 99\n7 8 9 10 11 12 99\n", 6, 2, kOneToTwelve},
    {"early end gives zeros", "1 2 3\r\n", 6, 2, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"empty file gives zeros", "", 6, 1, {0, 0, 0, 0, 0, 0}},
    {"no line end after the last number",
     "1 2 3 4 5 6",
     6,
     2,
     {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0}},
    {"tabs and other control characters separate tokens",
     "1\t2\x01"
     "3\x1a"
     "4\f5\v6\r\n",
     6,
     1,
     {1, 2, 3, 4, 5, 6}},
    {"signs, points and exponents",
     "+1 -2.5 2.5E3 1e-2 -0 007\r\n",
     6,
     1,
     {1, -2.5, 2500, 0.01, 0, 7}},
};

// The whole file at once, then in pieces of 1, 2 and 3 bytes.
constexpr std::size_t kPieces[] = {0, 1, 2, 3};

TEST(TokenReader, RecordsFollowTheReadingRules) {
  for (const ReadCase& c : kReadCases) {
    for (const std::size_t piece : kPieces) {
      EXPECT_EQ(ReadRecords(c.bytes, c.size, c.count, piece), c.expected)
          << "case " << c.name << ", pieces of " << piece;
    }
  }
}

TEST(TokenReader, RefillStopsOnceTheRecordsAreRead) {
  const std::string record = "1 2 3 4 5 6\r\n";
  std::size_t asked = 0;
  TokenReader in(std::string(), "Fan_VER.Dat", [&](std::string& more) {
    ++asked;
    more += record;
    return true;  // a file without end
  });
  for (int r = 0; r < 3; ++r) {
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(in.ReadNumber(), i) << "record " << r;
    in.SkipToNextLine();
  }
  EXPECT_EQ(asked, 3u);
  EXPECT_EQ(in.line(), 4);
}

struct InvalidCase {
  const char* name;
  std::string bytes;
  int size;
  int count;
  // Line of the bad token, counted from 1.
  int line;
};

const InvalidCase kInvalidCases[] = {
    {"letters on the third line", "1 2 3 4 5 6\r\n7 8 9 10 11 12\r\n1 2 abc\r\n", 6, 3, 3},
    {"point without a digit after it", "1 2 5.\r\n", 6, 1, 1},
    {"point without a digit before it", "1 2 .5\r\n", 6, 1, 1},
    {"comma", "1,5\r\n", 6, 1, 1},
    {"exponent without digits", "\r\n2E\r\n", 6, 1, 2},
    {"byte above 127 inside a token", "12\xB0\r\n", 6, 1, 1},
    {"lines ended by CR alone are counted", "1 2 3 4 5 6\r7 8 9 10 11 12\r1 x\r", 6, 3, 3},
    {"lines ended by LF alone are counted", "1 2 3 4 5 6\n7 8 9 10 11 12\n1 x\n", 6, 3, 3},
    {"CR LF counts as one line end", "\r\n\r\nx\r\n", 6, 1, 3},
    {"LF then CR are two line ends", "\n\rx\r\n", 6, 1, 3},
    {"blank lines inside a record are counted", "1 2 3\r\n\r\n\r\n4 5 x\r\n", 6, 1, 4},
    {"skipped trailing lines are counted", "1 2 3 4 5 6 tail\r\nx\r\n", 6, 2, 2},
};

TEST(TokenReader, InvalidTokenEndsWithError106AndItsLine) {
  for (const InvalidCase& c : kInvalidCases) {
    for (const std::size_t piece : kPieces) {
      try {
        ReadRecords(c.bytes, c.size, c.count, piece);
        // Reached when the reader accepted the bad token; without it such a case would pass
        // unnoticed.
        ADD_FAILURE() << "case " << c.name << ", pieces of " << piece << ": no error";
      } catch (const RuntimeError& e) {
        const std::string place = "Fan_VER.Dat line " + std::to_string(c.line);
        EXPECT_EQ(e.code(), kInvalidNumber) << "case " << c.name << ", pieces of " << piece;
        EXPECT_EQ(e.place(), place) << "case " << c.name << ", pieces of " << piece;
        EXPECT_EQ(std::string(e.what()), "Runtime error 106 at " + place + ".")
            << "case " << c.name << ", pieces of " << piece;
      }
    }
  }
}

}  // namespace
}  // namespace barnvent
