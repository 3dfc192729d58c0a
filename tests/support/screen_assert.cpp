/*
 * Compares a screen model with expected text, cell by cell or as a whole against a stored file.
 * Expected text is first decoded to one code point per cell, so positions count characters and not
 * bytes. Failures carry a dump of the screen, and the golden comparison uses that same dump as the
 * actual text, so a change to its format also changes what the golden files must hold.
 */
#include "support/screen_assert.hpp"

#include <fstream>
#include <sstream>

namespace barnvent::testing {
namespace {

// Indexed directly by a cell's colour, which must therefore lie in 0..15.
const char kHex[] = "0123456789abcdef";

// Writes one character at a time to a scratch screen and reads back the cell it landed in.
std::u32string Decode(std::string_view utf8) {
  Screen scratch;
  scratch.SetWindow(1, 1, 80, 25);
  std::u32string out;
  // Decode through the model's own reader keeps one UTF-8 decoder.
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte gives the sequence length: 0xC3 means 2 bytes, 0xE2 means 3. A stray
    // continuation byte counts as 1, so the loop still advances.
    int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // Back to the corner each time, because the result is read from cell (1, 1).
    scratch.MoveCursor(1, 1);
    scratch.WriteText(utf8.substr(i, static_cast<std::size_t>(length)));
    out += scratch.CellAt(1, 1).ch;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace

std::string DumpText(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= Screen::kHeight; ++row) out += screen.RowText(row) + "\n";
  return out;
}

// Writes all text colour rows before the first background row, so the two digits of one cell are
// kHeight lines apart.
std::string DumpColours(const Screen& screen) {
  std::string out;
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col) out += kHex[screen.CellAt(col, row).fg];
    out += '\n';
  }
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col) out += kHex[screen.CellAt(col, row).bg];
    out += '\n';
  }
  return out;
}

::testing::AssertionResult TextAt(const Screen& screen, int col, int row, std::string_view text,
                                  int fg, int bg) {
  const std::u32string expected = Decode(text);
  const int length = static_cast<int>(expected.size());
  // Checked before any cell is read. On a row 80 wide, 3 characters from column 78 end at 80 and
  // fit; 4 do not.
  if (col < 1 || row < 1 || row > Screen::kHeight || col + length - 1 > Screen::kWidth) {
    return ::testing::AssertionFailure()
           << "text '" << text << "' does not fit at (" << col << ", " << row << ")";
  }
  for (int i = 0; i < length; ++i) {
    const Cell& cell = screen.CellAt(col + i, row);
    const bool char_ok = cell.ch == expected[static_cast<std::size_t>(i)];
    // A negative colour means that it is not compared.
    const bool fg_ok = fg < 0 || cell.fg == fg;
    const bool bg_ok = bg < 0 || cell.bg == bg;
    if (!char_ok || !fg_ok || !bg_ok) {
      return ::testing::AssertionFailure()
             << "at (" << col + i << ", " << row << ") expected '" << text << "'"
             << (fg >= 0 ? " fg " + std::to_string(fg) : "")
             << (bg >= 0 ? " bg " + std::to_string(bg) : "") << "; row shows '"
             << screen.TextAt(col, row, length) << "', cell fg " << cell.fg << " bg " << cell.bg
             << "\n"
             << DumpText(screen);
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult BlankAt(const Screen& screen, int col, int row, int length) {
  // Colours are left unchecked. A negative length would turn into a huge size here.
  return TextAt(screen, col, row, std::string(static_cast<std::size_t>(length), ' '));
}

::testing::AssertionResult MatchesGolden(const Screen& screen, const std::string& name) {
  const std::string path = std::string(BARNVENT_SOURCE_DIR) + "/tests/golden/" + name;
  // Binary mode keeps line endings as stored, so the comparison is byte for byte.
  std::ifstream in(path, std::ios::binary);
  if (!in) return ::testing::AssertionFailure() << "no golden file " << path;
  std::ostringstream golden;
  golden << in.rdbuf();
  const std::string actual = DumpText(screen);
  if (golden.str() == actual) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "screen differs from " << name << ":\nexpected\n"
                                       << golden.str() << "actual\n"
                                       << actual;
}

}  // namespace barnvent::testing
