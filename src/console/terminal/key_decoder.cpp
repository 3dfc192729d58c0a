#include "console/terminal/key_decoder.hpp"

#include <utility>

#include "console/terminal/key_mapping.hpp"

namespace barnvent {
namespace {

constexpr char kEsc = '\x1b';
constexpr int kInterruptByte = 3;
constexpr int kSuspendByte = 26;

KeyEvent Char(int ch) { return {KeyEvent::Kind::kKey, Key{ch, 0}}; }

std::optional<KeyEvent> ScanEvent(int scan) {
  if (scan == 0) return std::nullopt;
  return KeyEvent{KeyEvent::Kind::kKey, Key{0, scan}};
}

std::optional<KeyEvent> NamedEvent(NamedKey key, Modifiers modifiers = {}) {
  return ScanEvent(PcScanCode(key, modifiers));
}

// The key of the final byte of a cursor or function key sequence (CSI or
// SS3 with A, B, ...), if it is one.
std::optional<NamedKey> CursorFinal(char final) {
  switch (final) {
    case 'A':
      return NamedKey::kUp;
    case 'B':
      return NamedKey::kDown;
    case 'C':
      return NamedKey::kRight;
    case 'D':
      return NamedKey::kLeft;
    case 'H':
      return NamedKey::kHome;
    case 'F':
      return NamedKey::kEnd;
    case 'E':
      return NamedKey::kCentre;
    case 'P':
      return NamedKey::kF1;
    case 'Q':
      return NamedKey::kF2;
    case 'R':
      return NamedKey::kF3;
    case 'S':
      return NamedKey::kF4;
    default:
      return std::nullopt;
  }
}

// The key of the number of a VT-style CSI n ~ sequence.
std::optional<NamedKey> TildeKey(int n) {
  if (n >= 11 && n <= 15) return static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + n - 11);
  if (n >= 17 && n <= 21) return static_cast<NamedKey>(static_cast<int>(NamedKey::kF6) + n - 17);
  switch (n) {
    case 1:
    case 7:
      return NamedKey::kHome;
    case 2:
      return NamedKey::kInsert;
    case 3:
      return NamedKey::kDelete;
    case 4:
    case 8:
      return NamedKey::kEnd;
    case 5:
      return NamedKey::kPageUp;
    case 6:
      return NamedKey::kPageDown;
    case 23:
      return NamedKey::kF11;
    case 24:
      return NamedKey::kF12;
    default:
      return std::nullopt;  // the paste markers 200 and 201 among them
  }
}

// What the keypad types in its application mode, ESC O and a letter.
int KeypadCharacter(char final) {
  if (final >= 'p' && final <= 'y') return '0' + (final - 'p');
  switch (final) {
    case 'n':
      return '.';
    case 'l':
      return ',';
    case 'm':
      return '-';
    case 'k':
      return '+';
    case 'j':
      return '*';
    case 'o':
      return '/';
    case 'X':
      return '=';
    case 'M':
      return kKeyEnter;
    default:
      return 0;
  }
}

// The numbers of a CSI sequence's parameters, ";"-separated; a field that
// is empty counts as 1, and of "a:b" sub-parameters the first counts.
std::vector<int> Numbers(std::string_view params) {
  std::vector<int> numbers;
  int value = 0;
  bool digits = false;
  bool in_sub = false;
  for (const char c : params) {
    if (c == ';') {
      numbers.push_back(digits ? value : 1);
      value = 0;
      digits = false;
      in_sub = false;
    } else if (c == ':') {
      in_sub = true;
    } else if (!in_sub && c >= '0' && c <= '9') {
      if (value < 100000) value = value * 10 + (c - '0');
      digits = true;
    }
  }
  numbers.push_back(digits ? value : 1);
  return numbers;
}

// Alt with the key of a plain scan code (ESC and then a sequence).
int AltOf(int scan) {
  for (int k = static_cast<int>(NamedKey::kF1); k <= static_cast<int>(NamedKey::kDelete); ++k) {
    const auto key = static_cast<NamedKey>(k);
    if (PcScanCode(key, {}) == scan) return PcScanCode(key, Modifiers{false, true, false});
  }
  return 0;
}

std::optional<KeyEvent> InterpretCsi(std::string_view params, std::string_view intermediates,
                                     char final) {
  if (!intermediates.empty()) return std::nullopt;
  // Private markers: SGR mouse reports (<) and other replies.
  if (!params.empty() && params[0] >= '<' && params[0] <= '?') return std::nullopt;
  const std::vector<int> n = Numbers(params);
  const Modifiers modifiers = n.size() >= 2 ? XtermModifiers(n[1]) : Modifiers{};
  if (final == '~') {
    if (const auto key = TildeKey(n[0])) return NamedEvent(*key, modifiers);
    return std::nullopt;
  }
  if (final == 'Z') return ScanEvent(kScanShiftTab);
  // CSI I and CSI O are focus reports, CSI ... u a kitty-style key, CSI M
  // and CSI m mouse reports: all dropped with everything else.
  if (const auto key = CursorFinal(final)) return NamedEvent(*key, modifiers);
  return std::nullopt;
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<NamedSequence> named) {
  for (NamedSequence& sequence : named) {
    if (sequence.bytes.size() >= 2 && sequence.bytes[0] == kEsc) {
      named_.push_back(std::move(sequence));
    }
  }
}

void KeyDecoder::Feed(std::string_view bytes) { bytes_.append(bytes); }

void KeyDecoder::Clear() {
  bytes_.clear();
  start_ = 0;
  settled_ = 0;
}

std::optional<KeyEvent> KeyDecoder::Next() {
  while (start_ < bytes_.size()) {
    std::string_view s = std::string_view(bytes_).substr(start_);
    // Bytes that came after the wait ran out belong to the next key press.
    const bool settled = settled_ > start_;
    if (settled) s = s.substr(0, settled_ - start_);
    const auto lead = static_cast<unsigned char>(s[0]);
    Step step;
    if (lead == static_cast<unsigned char>(kEsc)) {
      step = DecodeEscape(s, settled);
    } else if (lead >= 0x80) {
      step = DecodeUtf8(s, settled);
    } else {
      step = DecodeControl(lead);
    }
    if (step.length == 0) {
      if (!settled) return std::nullopt;
      step = Step{1, std::nullopt};  // cannot happen for settled bytes; never stall
    }
    start_ += step.length;
    if (start_ >= bytes_.size()) {
      Clear();
    } else if (start_ > 4096) {
      bytes_.erase(0, start_);
      settled_ = settled_ > start_ ? settled_ - start_ : 0;
      start_ = 0;
    }
    if (step.event) return step.event;
  }
  return std::nullopt;
}

KeyDecoder::Step KeyDecoder::DecodeControl(unsigned char byte) {
  switch (byte) {
    case 0:
      return {1, std::nullopt};
    case kInterruptByte:
      return {1, KeyEvent{KeyEvent::Kind::kInterrupt, {}}};
    case kSuspendByte:
      return {1, KeyEvent{KeyEvent::Kind::kSuspend, {}}};
    case 8:
    case 127:
      return {1, Char(kKeyBackspace)};
    case 10:
    case 13:
      return {1, Char(kKeyEnter)};
    default:
      return {1, Char(byte)};
  }
}

KeyDecoder::Step KeyDecoder::DecodeUtf8(std::string_view s, bool settled) {
  const auto lead = static_cast<unsigned char>(s[0]);
  // A byte that starts no valid character is the Latin-1 character of its
  // value (a terminal that sends Latin-1); the C1 controls among them are
  // dropped.
  const Step latin1 = lead < 0xA0 ? Step{1, std::nullopt} : Step{1, Char(lead)};
  std::size_t length = 0;
  char32_t ch = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    ch = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    ch = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    ch = lead & 0x07;
  } else {
    return latin1;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (k >= s.size()) return settled ? latin1 : Step{};
    const auto next = static_cast<unsigned char>(s[k]);
    if ((next & 0xC0) != 0x80) return latin1;
    ch = (ch << 6) | (next & 0x3F);
  }
  const bool overlong = (length == 3 && ch < 0x800) || (length == 4 && ch < 0x10000);
  if (overlong || (ch >= 0xD800 && ch <= 0xDFFF) || ch > 0x10FFFF) return latin1;
  if (ch < 0xA0) return {length, std::nullopt};  // a C1 control
  return {length, Char(static_cast<int>(ch))};
}

KeyDecoder::Step KeyDecoder::DecodeEscape(std::string_view s, bool settled) const {
  // The terminal's own names first, the longest that matches; while more
  // bytes could still make a longer one, wait for them.
  const NamedSequence* best = nullptr;
  bool longer_possible = false;
  for (const NamedSequence& named : named_) {
    if (s.substr(0, named.bytes.size()) == named.bytes) {
      if (best == nullptr || named.bytes.size() > best->bytes.size()) best = &named;
    } else if (named.bytes.size() > s.size() && named.bytes.compare(0, s.size(), s) == 0) {
      longer_possible = true;
    }
  }
  if (longer_possible && !settled) return {};
  if (best != nullptr) return {best->bytes.size(), KeyEvent{KeyEvent::Kind::kKey, best->key}};

  if (s.size() == 1) return settled ? Step{1, Char(kKeyEscape)} : Step{};
  const auto c = static_cast<unsigned char>(s[1]);
  if (c == '[') return DecodeCsi(s, settled);
  if (c == 'O') return DecodeSs3(s, settled);
  if (c == static_cast<unsigned char>(kEsc)) {
    // ESC and then a sequence: Alt with its key, as some terminals send it.
    if (s.size() == 2) return settled ? Step{2, ScanEvent(AltScanCode(kKeyEscape))} : Step{};
    if (s[2] == '[' || s[2] == 'O') {
      Step inner = DecodeEscape(s.substr(1), settled);
      if (inner.length == 0) return {};
      if (inner.event && inner.event->key.ch == 0)
        inner.event = ScanEvent(AltOf(inner.event->key.scan));
      return {inner.length + 1, inner.event};
    }
    return {2, ScanEvent(AltScanCode(kKeyEscape))};
  }
  if (c < 0x20 || c == 0x7F) {
    // Alt with Backspace, Enter or Tab; before any other control key (Ctrl+C
    // among them) ESC is Esc on its own.
    if (const int scan = AltScanCode(c); scan != 0) return {2, ScanEvent(scan)};
    return {1, Char(kKeyEscape)};
  }
  if (c < 0x80) return {2, ScanEvent(AltScanCode(c))};
  // Alt with a character beyond ASCII: no PC key, dropped whole.
  const Step ch = DecodeUtf8(s.substr(1), settled);
  if (ch.length == 0) return {};
  return {ch.length + 1, std::nullopt};
}

KeyDecoder::Step KeyDecoder::DecodeCsi(std::string_view s, bool settled) const {
  if (s.size() == 2) return settled ? Step{2, ScanEvent(AltScanCode('['))} : Step{};
  if (s[2] == '[') {
    // The Linux console's F1..F5: ESC [ [ A to ESC [ [ E.
    if (s.size() == 3) return settled ? Step{3, std::nullopt} : Step{};
    if (s[3] >= 'A' && s[3] <= 'E') {
      return {4, NamedEvent(static_cast<NamedKey>(static_cast<int>(NamedKey::kF1) + s[3] - 'A'))};
    }
    return {s[3] >= 0x40 && s[3] <= 0x7E ? 4u : 3u, std::nullopt};
  }
  if (s[2] == 'M') {
    // An X10 mouse report: CSI M and three bytes of button and position.
    constexpr std::size_t kX10Length = 6;
    if (s.size() < kX10Length) return settled ? Step{s.size(), std::nullopt} : Step{};
    return {kX10Length, std::nullopt};
  }
  std::size_t i = 2;
  while (i < s.size() && s[i] >= 0x30 && s[i] <= 0x3F) ++i;
  const std::size_t params_end = i;
  while (i < s.size() && s[i] >= 0x20 && s[i] <= 0x2F) ++i;
  if (i == s.size()) return settled ? Step{i, std::nullopt} : Step{};
  const char final = s[i];
  // A byte that cannot stand in a sequence ends it unfinished: what came
  // before is dropped, the byte itself is read again as a key.
  if (final < 0x40 || final > 0x7E) return {i, std::nullopt};
  return {i + 1,
          InterpretCsi(s.substr(2, params_end - 2), s.substr(params_end, i - params_end), final)};
}

KeyDecoder::Step KeyDecoder::DecodeSs3(std::string_view s, bool settled) const {
  const Step alt_o{2, ScanEvent(AltScanCode('O'))};
  if (s.size() == 2) return settled ? alt_o : Step{};
  const char final = s[2];
  if (final < 0x20 || final > 0x7E) return alt_o;
  if (final >= '2' && final <= '8') {
    // Older xterms put the modifier between: ESC O 5 A for Ctrl+Up.
    if (s.size() == 3) return settled ? Step{3, std::nullopt} : Step{};
    if (const auto key = CursorFinal(s[3])) {
      return {4, NamedEvent(*key, XtermModifiers(final - '0'))};
    }
    return {3, std::nullopt};
  }
  if (const auto key = CursorFinal(final)) return {3, NamedEvent(*key)};
  if (const int ch = KeypadCharacter(final); ch != 0) return {3, Char(ch)};
  return {3, std::nullopt};
}

}  // namespace barnvent
