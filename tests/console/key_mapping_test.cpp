// The PC keyboard's scan codes for the keys without a character, with their
// modifiers, and the terminal description's names of them.
#include "console/terminal/key_mapping.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace barnvent {
namespace {

// The fields are in the order shift, alt, ctrl, which the unnamed modifier lists in the table
// below rely on too.
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kAlt{false, true, false};
constexpr Modifiers kCtrl{false, false, true};

TEST(PcScanCode, FunctionAndCursorKeysWithTheirModifiers) {
  // F1 to F10 count up from 59 alone, 84 with Shift, 94 with Ctrl and 104 with Alt, so Ctrl+F5 is
  // 94 + 4 = 98. F11 and F12 have a range of their own, 133 to 140, two codes for each modifier.
  // For cursor keys Alt adds 80 to the plain code, Left 75 becoming 155, except for the keypad
  // centre, which has none. The Ctrl codes follow no such step. Shift leaves a cursor key
  // unchanged, and of several modifiers Alt wins over Ctrl and Ctrl over Shift.
  struct Case {
    const char* name;
    NamedKey key;
    Modifiers modifiers;
    int scan;
  } kCases[] = {
      {"F1", NamedKey::kF1, {}, 59},
      {"F10", NamedKey::kF10, {}, 68},
      {"F11", NamedKey::kF11, {}, 133},
      {"F12", NamedKey::kF12, {}, 134},
      {"Shift+F1", NamedKey::kF1, kShift, 84},
      {"Shift+F10", NamedKey::kF10, kShift, 93},
      {"Ctrl+F1", NamedKey::kF1, kCtrl, 94},
      {"Ctrl+F5", NamedKey::kF5, kCtrl, 98},
      {"Alt+F1", NamedKey::kF1, kAlt, 104},
      {"Alt+F2", NamedKey::kF2, kAlt, 105},
      {"Shift+F11", NamedKey::kF11, kShift, 135},
      {"Ctrl+F12", NamedKey::kF12, kCtrl, 138},
      {"Alt+F12", NamedKey::kF12, kAlt, 140},
      {"Home", NamedKey::kHome, {}, 71},
      {"Up", NamedKey::kUp, {}, 72},
      {"PgUp", NamedKey::kPageUp, {}, 73},
      {"Left", NamedKey::kLeft, {}, 75},
      {"keypad centre", NamedKey::kCentre, {}, 76},
      {"Right", NamedKey::kRight, {}, 77},
      {"End", NamedKey::kEnd, {}, 79},
      {"Down", NamedKey::kDown, {}, 80},
      {"PgDn", NamedKey::kPageDown, {}, 81},
      {"Ins", NamedKey::kInsert, {}, 82},
      {"Del", NamedKey::kDelete, {}, 83},
      {"Shift+Up is Up", NamedKey::kUp, kShift, 72},
      {"Shift+Del is Del", NamedKey::kDelete, kShift, 83},
      {"Ctrl+Left", NamedKey::kLeft, kCtrl, 115},
      {"Ctrl+Right", NamedKey::kRight, kCtrl, 116},
      {"Ctrl+End", NamedKey::kEnd, kCtrl, 117},
      {"Ctrl+PgDn", NamedKey::kPageDown, kCtrl, 118},
      {"Ctrl+Home", NamedKey::kHome, kCtrl, 119},
      {"Ctrl+PgUp", NamedKey::kPageUp, kCtrl, 132},
      {"Ctrl+Up", NamedKey::kUp, kCtrl, 141},
      {"Ctrl+Down", NamedKey::kDown, kCtrl, 145},
      {"Ctrl+Ins", NamedKey::kInsert, kCtrl, 146},
      {"Ctrl+Del", NamedKey::kDelete, kCtrl, 147},
      {"Alt+Home", NamedKey::kHome, kAlt, 151},
      {"Alt+Up", NamedKey::kUp, kAlt, 152},
      {"Alt+PgUp", NamedKey::kPageUp, kAlt, 153},
      {"Alt+Left", NamedKey::kLeft, kAlt, 155},
      {"Alt+Right", NamedKey::kRight, kAlt, 157},
      {"Alt+End", NamedKey::kEnd, kAlt, 159},
      {"Alt+Down", NamedKey::kDown, kAlt, 160},
      {"Alt+PgDn", NamedKey::kPageDown, kAlt, 161},
      {"Alt+Ins", NamedKey::kInsert, kAlt, 162},
      {"Alt+Del", NamedKey::kDelete, kAlt, 163},
      {"Alt+keypad centre has none", NamedKey::kCentre, kAlt, 0},
      {"Ctrl+Alt+Left counts as Alt", NamedKey::kLeft, {false, true, true}, 155},
      {"Ctrl+Shift+F1 counts as Ctrl", NamedKey::kF1, {true, false, true}, 94},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PcScanCode(c.key, c.modifiers), c.scan) << "case " << c.name;
  }
}

TEST(AltScanCode, LettersDigitsAndPunctuation) {
  // The PC keyboard's scan codes of the letter keys.
  const std::map<char, int> kLetters = {
      {'A', 30}, {'B', 48}, {'C', 46}, {'D', 32}, {'E', 18}, {'F', 33}, {'G', 34},
      {'H', 35}, {'I', 23}, {'J', 36}, {'K', 37}, {'L', 38}, {'M', 50}, {'N', 49},
      {'O', 24}, {'P', 25}, {'Q', 16}, {'R', 19}, {'S', 31}, {'T', 20}, {'U', 22},
      {'V', 47}, {'W', 17}, {'X', 45}, {'Y', 21}, {'Z', 44},
  };
  for (const auto& [letter, scan] : kLetters) {
    EXPECT_EQ(AltScanCode(letter), scan) << "Alt+" << letter;
    // The lower-case letter must give the same code as the capital. The cast in the message prints
    // it as a letter, since letter + 32 is an int and would show as a number.
    EXPECT_EQ(AltScanCode(letter - 'A' + 'a'), scan) << "Alt+" << static_cast<char>(letter + 32);
  }
  // The digits count from 120 for 1 to 129 for 0, which comes last as on the keyboard, with - and
  // = after it. Backspace is looked up as 127, the byte a terminal sends, not as the 8 the decoder
  // reports. A result of 0 means that the key has no code with Alt.
  struct Case {
    const char* name;
    int ch;
    int scan;
  } kCases[] = {
      {"Alt+1", '1', 120},
      {"Alt+5", '5', 124},
      {"Alt+9", '9', 128},
      {"Alt+0", '0', 129},
      {"Alt+-", '-', 130},
      {"Alt+=", '=', 131},
      {"Alt+[", '[', 26},
      {"Alt+]", ']', 27},
      {"Alt+;", ';', 39},
      {"Alt+'", '\'', 40},
      {"Alt+`", '`', 41},
      {"Alt+\\", '\\', 43},
      {"Alt+,", ',', 51},
      {"Alt+.", '.', 52},
      {"Alt+/", '/', 53},
      {"Alt+Esc", 27, 1},
      {"Alt+Tab", 9, 165},
      {"Alt+Enter", 13, 28},
      {"Alt+Backspace", 127, 14},
      {"Alt+! has none", '!', 0},
      {"Alt+space has none", ' ', 0},
      {"Alt+e acute has none", 0xE9, 0},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(AltScanCode(c.ch), c.scan) << "case " << c.name;
  }
}

TEST(XtermModifiers, ParameterBitsAreShiftAltCtrlMeta) {
  // The parameter is 1 plus a sum of Shift 1, Alt 2, Ctrl 4 and Meta 8. So 6 - 1 = 5 is Shift and
  // Ctrl, and 9 - 1 = 8 is Meta, which counts as Alt. For 0 the subtraction would give -1, with
  // all bits set, so that case requires no modifiers.
  struct Case {
    int m;
    bool shift, alt, ctrl;
  } kCases[] = {
      {1, false, false, false}, {2, true, false, false}, {3, false, true, false},
      {4, true, true, false},   {5, false, false, true}, {6, true, false, true},
      {7, false, true, true},   {9, false, true, false}, {0, false, false, false},
  };
  for (const Case& c : kCases) {
    const Modifiers got = XtermModifiers(c.m);
    EXPECT_EQ(got.shift, c.shift) << "m " << c.m;
    EXPECT_EQ(got.alt, c.alt) << "m " << c.m;
    EXPECT_EQ(got.ctrl, c.ctrl) << "m " << c.m;
  }
}

TEST(CapabilityKeys, NameTheModifiedKeysOfXtermDescriptions) {
  std::map<std::string, Key> keys;
  for (const CapabilityKey& key : CapabilityKeys()) {
    // The second member of emplace's result is false when the name is already in the map, which
    // would otherwise keep the first key and hide the repeat.
    EXPECT_TRUE(keys.emplace(key.name, key.key).second) << "named twice: " << key.name;
  }
  // Numbered function keys go in twelves: plain, Shift, Ctrl, Ctrl+Shift, Alt. So kf25 is Ctrl+F1,
  // kf37 is Ctrl+Shift+F1 with the same code 94, and kf60 is Alt+F12. The digit ending a name such
  // as kUP5 is the xterm modifier parameter, 5 for Ctrl and 3 for Alt.
  struct Case {
    const char* name;
    Key key;
  } kCases[] = {
      {"kcuu1", {0, 72}},  {"kf1", {0, 59}},   {"kf12", {0, 134}},  {"kf13", {0, 84}},
      {"kf24", {0, 136}},  {"kf25", {0, 94}},  {"kf37", {0, 94}},   {"kf49", {0, 104}},
      {"kf60", {0, 140}},  {"kUP", {0, 72}},   {"kUP5", {0, 141}},  {"kLFT5", {0, 115}},
      {"kRIT3", {0, 157}}, {"kDC5", {0, 147}}, {"kHOM3", {0, 151}}, {"kNXT5", {0, 118}},
      {"kcbt", {0, 15}},   {"kent", {13, 0}},  {"kb2", {0, 76}},    {"ka1", {0, 71}},
  };
  for (const Case& c : kCases) {
    // Must come before the lookup, because operator[] on a map inserts an empty Key for an absent
    // name.
    ASSERT_EQ(keys.count(c.name), 1u) << "case " << c.name;
    EXPECT_EQ(keys[c.name], c.key) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
