// Turns the bytes a terminal sends into key presses, one whole key per
// press: UTF-8 characters, control keys, and escape sequences. A pure value
// with no terminal behind it, so that every sequence can be checked from a
// table.
//
// Escape sequences, in this order:
//   - a sequence the terminal description names is its key;
//   - a well-formed CSI (ESC [ parameters, intermediates, final byte) or SS3
//     (ESC O and one byte) sequence of a known terminal family (xterm, VT,
//     rxvt, the Linux console) is the PC key it stands for, with its Shift,
//     Ctrl and Alt (see key_mapping.hpp);
//   - bracketed-paste markers (CSI 200 ~, CSI 201 ~), mouse reports (X10
//     CSI M and three bytes, SGR CSI < ... M or m), focus reports (CSI I,
//     CSI O), CSI ... u keys and any other well-formed sequence are dropped
//     whole: none of their bytes ever becomes a key;
//   - ESC and a character key is Alt with that key (its PC scan code), ESC
//     alone is Esc.
// Whether ESC stands alone, or a sequence has ended, can only be told by
// the time that passes: until Expire() is called, bytes that may still
// become a longer sequence are held back.
#ifndef BARNVENT_CONSOLE_TERMINAL_KEY_DECODER_HPP_
#define BARNVENT_CONSOLE_TERMINAL_KEY_DECODER_HPP_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.hpp"

namespace barnvent {

struct KeyEvent {
  enum class Kind {
    kKey,        // a key for the console
    kInterrupt,  // Ctrl+C
    kSuspend,    // Ctrl+Z
  };
  Kind kind = Kind::kKey;
  Key key;
  bool operator==(const KeyEvent&) const = default;
};

// A sequence that the terminal description names, and its key.
struct NamedSequence {
  std::string bytes;  // starts with ESC
  Key key;
};

class KeyDecoder {
 public:
  explicit KeyDecoder(std::vector<NamedSequence> named = {});

  // Adds bytes as the terminal sent them.
  void Feed(std::string_view bytes);

  // The next key press in what was fed, or nothing when the bytes held are
  // none or could still be the start of a longer sequence. Characters:
  // 3 is the interrupt, 26 the suspend key; 8 and 127 are Backspace (8);
  // 10 and 13 Enter (13); NUL and C1 controls are dropped; other bytes below
  // 128 pass as they are. Bytes from 128 on are UTF-8; a byte that starts no
  // valid UTF-8 character is taken as the Latin-1 character of that value.
  std::optional<KeyEvent> Next();

  // Whether bytes are held back, waiting for more or for Expire(), and how
  // many.
  bool Holding() const { return start_ < bytes_.size(); }
  std::size_t Held() const { return bytes_.size() - start_; }

  // No more bytes came in time: what is held is taken as it stands (a lone
  // ESC is Esc, ESC [ is Alt+[, an unfinished sequence is dropped).
  void Expire() { settled_ = bytes_.size(); }

  // Forgets everything held.
  void Clear();

 private:
  // The result of looking at the bytes from start_: how many belong to one
  // key press (0: not yet known), and the event, if they make one.
  struct Step {
    std::size_t length = 0;
    std::optional<KeyEvent> event;
  };
  Step DecodeEscape(std::string_view s, bool settled) const;
  Step DecodeCsi(std::string_view s, bool settled) const;
  Step DecodeSs3(std::string_view s, bool settled) const;
  static Step DecodeUtf8(std::string_view s, bool settled);
  static Step DecodeControl(unsigned char byte);

  std::vector<NamedSequence> named_;
  std::string bytes_;
  std::size_t start_ = 0;    // the first byte not yet taken
  std::size_t settled_ = 0;  // bytes before this are all there will be
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_KEY_DECODER_HPP_
