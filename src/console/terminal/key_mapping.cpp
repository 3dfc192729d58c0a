/*
 * Turns keys and modifiers into PC scan codes by searching small constant tables. PcScanCode
 * serves the function and cursor keys, AltScanCode the character keys. BuildCapabilityKeys sends
 * its function and cursor names through PcScanCode too, so a key the terminal description names
 * gets the same code as one decoded from its sequence. The only state is the list CapabilityKeys
 * builds on its first call.
 */
#include "console/terminal/key_mapping.hpp"

#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace barnvent {
namespace {

struct ScanRow {
  NamedKey key;
  int plain, shift, ctrl, alt;
};

// The PC keyboard's codes; a shifted cursor key is the key itself.
constexpr ScanRow kScanRows[] = {
    {NamedKey::kF1, 59, 84, 94, 104},        {NamedKey::kF2, 60, 85, 95, 105},
    {NamedKey::kF3, 61, 86, 96, 106},        {NamedKey::kF4, 62, 87, 97, 107},
    {NamedKey::kF5, 63, 88, 98, 108},        {NamedKey::kF6, 64, 89, 99, 109},
    {NamedKey::kF7, 65, 90, 100, 110},       {NamedKey::kF8, 66, 91, 101, 111},
    {NamedKey::kF9, 67, 92, 102, 112},       {NamedKey::kF10, 68, 93, 103, 113},
    {NamedKey::kF11, 133, 135, 137, 139},    {NamedKey::kF12, 134, 136, 138, 140},
    {NamedKey::kHome, 71, 71, 119, 151},     {NamedKey::kUp, 72, 72, 141, 152},
    {NamedKey::kPageUp, 73, 73, 132, 153},   {NamedKey::kLeft, 75, 75, 115, 155},
    {NamedKey::kCentre, 76, 76, 143, 0},     {NamedKey::kRight, 77, 77, 116, 157},
    {NamedKey::kEnd, 79, 79, 117, 159},      {NamedKey::kDown, 80, 80, 145, 160},
    {NamedKey::kPageDown, 81, 81, 118, 161}, {NamedKey::kInsert, 82, 82, 146, 162},
    {NamedKey::kDelete, 83, 83, 147, 163},
};

// Alt with the keys of the PC keyboard's letter rows, in row order.
constexpr std::pair<const char*, int> kAltLetterRows[] = {
    {"QWERTYUIOP", 16},
    {"ASDFGHJKL", 30},
    {"ZXCVBNM", 44},
};

// Backspace and Enter appear under both of their bytes because KeyDecoder::DecodeEscape passes the
// raw byte after ESC, before anything folds 127 into 8 or 10 into 13.
constexpr std::pair<char, int> kAltOthers[] = {
    {'-', 130}, {'=', 131}, {'[', 26}, {']', 27}, {';', 39}, {'\'', 40},
    {'`', 41},  {'\\', 43}, {',', 51}, {'.', 52}, {'/', 53}, {27, 1},
    {8, 14},    {127, 14},  {13, 28},  {10, 28},  {9, 165},
};

Key Scan(NamedKey key, Modifiers modifiers = {}) { return Key{0, PcScanCode(key, modifiers)}; }

// The table of key capabilities, built once.
std::vector<CapabilityKey> BuildCapabilityKeys() {
  std::vector<CapabilityKey> keys = {
      {"kcuu1", Scan(NamedKey::kUp)},     {"kcud1", Scan(NamedKey::kDown)},
      {"kcuf1", Scan(NamedKey::kRight)},  {"kcub1", Scan(NamedKey::kLeft)},
      {"khome", Scan(NamedKey::kHome)},   {"kend", Scan(NamedKey::kEnd)},
      {"kpp", Scan(NamedKey::kPageUp)},   {"knp", Scan(NamedKey::kPageDown)},
      {"kich1", Scan(NamedKey::kInsert)}, {"kdch1", Scan(NamedKey::kDelete)},
      {"ka1", Scan(NamedKey::kHome)},     {"ka3", Scan(NamedKey::kPageUp)},
      {"kb2", Scan(NamedKey::kCentre)},   {"kc1", Scan(NamedKey::kEnd)},
      {"kc3", Scan(NamedKey::kPageDown)}, {"kbeg", Scan(NamedKey::kCentre)},
      {"kcbt", Key{0, kScanShiftTab}},    {"kent", Key{kKeyEnter, 0}},
      {"kbs", Key{kKeyBackspace, 0}},
  };
  // F1..F12 plain, then the blocks of 12 that xterm's descriptions use for
  // Shift, Ctrl, Ctrl+Shift and Alt.
  const Modifiers function_blocks[] = {
      {}, {true, false, false}, {false, false, true}, {true, false, true}, {false, true, false}};
  // Block 2 with f 0 gives kf25, Ctrl+F1, code 94. The cast needs kF1 to kF12 to stay consecutive
  // in NamedKey.
  for (int block = 0; block < 5; ++block) {
    for (int f = 0; f < 12; ++f) {
      keys.push_back({"kf" + std::to_string(block * 12 + f + 1),
                      Scan(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + f),
                           function_blocks[block])});
    }
  }
  // The extended names of the modified cursor and editing keys: kUP is
  // Shift+Up, and a digit after the name is xterm's modifier parameter.
  const std::pair<const char*, NamedKey> cursor_names[] = {
      {"kUP", NamedKey::kUp},      {"kDN", NamedKey::kDown},      {"kLFT", NamedKey::kLeft},
      {"kRIT", NamedKey::kRight},  {"kHOM", NamedKey::kHome},     {"kEND", NamedKey::kEnd},
      {"kPRV", NamedKey::kPageUp}, {"kNXT", NamedKey::kPageDown}, {"kIC", NamedKey::kInsert},
      {"kDC", NamedKey::kDelete},
  };
  for (const auto& [name, key] : cursor_names) {
    // Parameter 1 means no modifier, so the names start at 2: kLFT is Shift+Left (75), kLFT5
    // Ctrl+Left (115).
    for (int m = 2; m <= 8; ++m) {
      keys.push_back(
          {m == 2 ? std::string(name) : name + std::to_string(m), Scan(key, XtermModifiers(m))});
    }
  }
  return keys;
}

}  // namespace

Modifiers XtermModifiers(int m) {
  // Without this, a parameter of 0 would make bits -1, which reads as every modifier held.
  if (m <= 1) return {};
  const int bits = m - 1;
  // For example, 6 gives bits 5, Shift and Ctrl; 9 gives bits 8, Meta and so Alt.
  return Modifiers{(bits & 1) != 0, (bits & 2) != 0 || (bits & 8) != 0, (bits & 4) != 0};
}

int PcScanCode(NamedKey key, Modifiers modifiers) {
  for (const ScanRow& row : kScanRows) {
    if (row.key != key) continue;
    // A 0 in the chosen column is returned as it is, with no fallback to the plain code;
    // KeyDecoder then drops the key.
    if (modifiers.alt) return row.alt;
    if (modifiers.ctrl) return row.ctrl;
    if (modifiers.shift) return row.shift;
    return row.plain;
  }
  return 0;
}

int AltScanCode(int ch) {
  if (ch >= 'a' && ch <= 'z') ch = ch - 'a' + 'A';
  for (const auto& [row, first] : kAltLetterRows) {
    // The range check matters: strchr would find the terminating zero for 0, and would cut 321
    // down to 'A'. For 'e', folded to 'E', the offset is 2 and the code 18.
    const char* at = ch > 0 && ch < 128 ? std::strchr(row, ch) : nullptr;
    if (at != nullptr) return first + static_cast<int>(at - row);
  }
  if (ch >= '1' && ch <= '9') return 120 + (ch - '1');
  if (ch == '0') return 129;
  for (const auto& [other, scan] : kAltOthers) {
    if (ch == other) return scan;
  }
  // DecodeEscape relies on this 0 to tell that ESC before a control byte, such as Ctrl+C, is Esc
  // on its own.
  return 0;
}

std::span<const CapabilityKey> CapabilityKeys() {
  // The span points into this static vector, so it stays valid after the call returns.
  static const std::vector<CapabilityKey> keys = BuildCapabilityKeys();
  return keys;
}

}  // namespace barnvent
