// The bytes a terminal sends, as the key presses the console receives.
#include "console/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barnvent {
namespace {

using Kind = KeyEvent::Kind;

// A key press fills one half of Key: Ch gives a character with scan code 0, Scan a scan code with
// character 0. The interrupt and suspend events below carry an empty key, and only their kind
// tells them apart.
KeyEvent Ch(int ch) { return {Kind::kKey, Key{ch, 0}}; }
KeyEvent Scan(int scan) { return {Kind::kKey, Key{0, scan}}; }
const KeyEvent kInterrupt{Kind::kInterrupt, {}};
const KeyEvent kSuspend{Kind::kSuspend, {}};

// Writes each event as [kind character scan] in decimal for failure messages, so that Scan(45)
// ends in "0 45]" and Ch('a') in "97 0]".
std::string Show(const std::vector<KeyEvent>& events) {
  std::string out;
  for (const KeyEvent& e : events) {
    out += "[" + std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.key.ch) + " " +
           std::to_string(e.key.scan) + "]";
  }
  return out;
}

// Takes events until Next has none ready. Bytes of an unfinished sequence stay in the decoder, so
// an empty result does not mean that nothing is held.
std::vector<KeyEvent> Drain(KeyDecoder& decoder) {
  std::vector<KeyEvent> events;
  while (const auto event = decoder.Next()) events.push_back(*event);
  return events;
}

// Feeds `bytes` at once; with `expire`, then lets the escape delay pass.
std::vector<KeyEvent> Decode(std::string_view bytes, bool expire = false,
                             std::vector<NamedSequence> named = {}) {
  // Each call has its own decoder, so bytes held at the end of one case cannot reach the next.
  KeyDecoder decoder(std::move(named));
  decoder.Feed(bytes);
  std::vector<KeyEvent> events = Drain(decoder);
  // The first drain comes before Expire, so events that were ready at once stay ahead of those the
  // delay releases.
  if (expire) {
    decoder.Expire();
    for (const KeyEvent& e : Drain(decoder)) events.push_back(e);
  }
  return events;
}

// The bytes are a std::string rather than a C string because one case contains a NUL, which would
// end a C string early.
struct Case {
  const char* name;
  std::string bytes;
  bool expire;
  std::vector<KeyEvent> expected;
};

TEST(KeyDecoder, CharactersAndControlKeys) {
  // A hex escape takes in every hex digit after it, so literals are split where a digit or a
  // letter such as 'a' follows. Valid UTF-8 gives one character: E2 88 92 is 0x2000 + 0x200 + 0x12
  // = 0x2212. Bytes that cannot form a character count as Latin-1: E9 announces three bytes, but x
  // does not continue it, so E9 stands alone. A sequence that is merely incomplete is held back.
  const Case kCases[] = {
      {"letters", "ab", false, {Ch('a'), Ch('b')}},
      {"Ctrl+C is the interrupt", "\x03", false, {kInterrupt}},
      {"Ctrl+Z suspends", "\x1a", false, {kSuspend}},
      {"DEL is Backspace", "\x7f", false, {Ch(8)}},
      {"Ctrl+H is Backspace", "\x08", false, {Ch(8)}},
      {"line feed is Enter", "\n", false, {Ch(13)}},
      {"Tab passes", "\t", false, {Ch(9)}},
      {"NUL is dropped", std::string(1, '\0') + "x", false, {Ch('x')}},
      {"one half", "\xc2\xbd", false, {Ch(0xBD)}},
      {"e acute",
       "1\xc3\xa9"
       "5",
       false,
       {Ch('1'), Ch(0xE9), Ch('5')}},
      {"degree sign", "\xc2\xb0", false, {Ch(0xB0)}},
      {"minus sign",
       "\xe2\x88\x92"
       "50",
       false,
       {Ch(0x2212), Ch('5'), Ch('0')}},
      {"en dash", "\xe2\x80\x93", false, {Ch(0x2013)}},
      {"outside the basic plane", "\xf0\x9f\x98\x80", false, {Ch(0x1F600)}},
      {"a Latin-1 byte", "\xe9x", false, {Ch(0xE9), Ch('x')}},
      {"a lone continuation byte", "\xbd", false, {Ch(0xBD)}},
      // Never the character it spells: its bytes as Latin-1, the C1 among
      // them dropped.
      {"an overlong form of /", "\xe0\x80\xaf", false, {Ch(0xE0), Ch(0xAF)}},
      {"a C1 control", "\xc2\x85x", false, {Ch('x')}},
      {"UTF-8 cut short waits", "\xe2\x88", false, {}},
  };
  for (const Case& c : kCases) {
    const std::vector<KeyEvent> got = Decode(c.bytes, c.expire);
    EXPECT_EQ(got, c.expected) << "case " << c.name << ": " << Show(got);
  }
}

TEST(KeyDecoder, AltWithAKeyIsItsScanCodeNeverTheLetter) {
  // Esc directly followed by a key's byte means Alt with that key. Esc alone, Esc [, Esc O and Esc
  // Esc may each begin something longer, so they resolve only once the delay has passed. An Alt
  // key without a scan code disappears whole: for e acute both UTF-8 bytes go with the Esc, and
  // only the 5 after them arrives. Ctrl+C is the exception, where Esc becomes its own key and the
  // interrupt follows without waiting.
  const Case kCases[] = {
      {"Alt+x", "\x1bx", false, {Scan(45)}},
      {"Alt+Shift+x", "\x1bX", false, {Scan(45)}},
      {"Alt+a",
       "\x1b"
       "a",
       false,
       {Scan(30)}},
      {"Alt+y", "\x1by", false, {Scan(21)}},
      {"Alt+1",
       "\x1b"
       "1",
       false,
       {Scan(120)}},
      {"Alt+0",
       "\x1b"
       "0",
       false,
       {Scan(129)}},
      {"Alt+Backspace", "\x1b\x7f", false, {Scan(14)}},
      {"Alt+Enter", "\x1b\r", false, {Scan(28)}},
      {"Alt+[ once the delay passed", "\x1b[", true, {Scan(26)}},
      {"Alt+O once the delay passed", "\x1bO", true, {Scan(24)}},
      {"Alt+Esc", "\x1b\x1b", true, {Scan(1)}},
      {"Alt+! has no PC key", "\x1b!", false, {}},
      {"Alt with e acute has no PC key",
       "\x1b\xc3\xa9"
       "5",
       false,
       {Ch('5')}},
      {"lone Esc once the delay passed", "\x1b", true, {Ch(27)}},
      {"lone Esc waits for the delay", "\x1b", false, {}},
      {"Esc before Ctrl+C keeps the interrupt", "\x1b\x03", false, {Ch(27), kInterrupt}},
  };
  for (const Case& c : kCases) {
    const std::vector<KeyEvent> got = Decode(c.bytes, c.expire);
    EXPECT_EQ(got, c.expected) << "case " << c.name << ": " << Show(got);
  }
}

TEST(KeyDecoder, SequencesOfTheKnownFamiliesAreTheirPcKeys) {
  // In a CSI sequence the last byte, or the number before ~, names the key, and a second parameter
  // gives 1 plus the modifier bits: in 1;5D, D is Left and 5 - 1 = 4 is Ctrl, hence 115. The Linux
  // console's second [ does not end the sequence; the letter after it selects F1 to F5. The keypad
  // bytes w, n and M each lie 0x40 above their character: 0x77 - 0x40 = 0x37, '7'.
  const Case kCases[] = {
      {"F2 (SS3)", "\x1bOQ", false, {Scan(60)}},
      {"F4 (SS3)", "\x1bOS", false, {Scan(62)}},
      {"Up (CSI)", "\x1b[A", false, {Scan(72)}},
      {"Up (SS3)", "\x1bOA", false, {Scan(72)}},
      {"End (SS3)", "\x1bOF", false, {Scan(79)}},
      {"Shift+F1", "\x1b[1;2P", false, {Scan(84)}},
      {"Ctrl+Left", "\x1b[1;5D", false, {Scan(115)}},
      {"Alt+F2", "\x1b[1;3Q", false, {Scan(105)}},
      {"Ctrl+F5", "\x1b[15;5~", false, {Scan(98)}},
      {"Shift+Up", "\x1b[1;2A", false, {Scan(72)}},
      {"Ctrl+Up", "\x1b[1;5A", false, {Scan(141)}},
      {"Alt+Down", "\x1b[1;3B", false, {Scan(160)}},
      {"Meta+Left as Alt", "\x1b[1;9D", false, {Scan(155)}},
      {"Ctrl+Alt+Right as Alt", "\x1b[1;7C", false, {Scan(157)}},
      {"Shift+F12", "\x1b[24;2~", false, {Scan(136)}},
      {"Ctrl+Del", "\x1b[3;5~", false, {Scan(147)}},
      {"Del", "\x1b[3~", false, {Scan(83)}},
      {"Ins", "\x1b[2~", false, {Scan(82)}},
      {"PgDn", "\x1b[6~", false, {Scan(81)}},
      {"Home (rxvt)", "\x1b[7~", false, {Scan(71)}},
      {"F1 (rxvt)", "\x1b[11~", false, {Scan(59)}},
      {"F10", "\x1b[21~", false, {Scan(68)}},
      {"F11", "\x1b[23~", false, {Scan(133)}},
      {"F1 (Linux console)", "\x1b[[A", false, {Scan(59)}},
      {"F5 (Linux console)", "\x1b[[E", false, {Scan(63)}},
      {"Shift+Tab", "\x1b[Z", false, {Scan(15)}},
      {"Ctrl+Up (older xterm)", "\x1bO5A", false, {Scan(141)}},
      {"Alt+Up (rxvt)", "\x1b\x1b[A", false, {Scan(152)}},
      {"keypad 7 in application mode", "\x1bOw", false, {Ch('7')}},
      {"keypad point in application mode", "\x1bOn", false, {Ch('.')}},
      {"keypad Enter in application mode", "\x1bOM", false, {Ch(13)}},
  };
  for (const Case& c : kCases) {
    const std::vector<KeyEvent> got = Decode(c.bytes, c.expire);
    EXPECT_EQ(got, c.expected) << "case " << c.name << ": " << Show(got);
  }
}

TEST(KeyDecoder, OtherSequencesAreDroppedWhole) {
  // The digit after most sequences shows where dropping stops: a byte too few would type part of
  // the sequence, a byte too many would swallow the digit. The X10 mouse report has three more
  // bytes after its M, here a space and two exclamation marks. Paste markers go but the pasted
  // text stays, and Enter inside an unfinished CSI ends it and still counts as a key.
  const Case kCases[] = {
      {"unknown CSI",
       "\x1b[99x"
       "5",
       false,
       {Ch('5')}},
      {"unknown SS3",
       "\x1bOz"
       "5",
       false,
       {Ch('5')}},
      {"CSI with an intermediate",
       "\x1b[1 q"
       "5",
       false,
       {Ch('5')}},
      {"CSI with a private marker",
       "\x1b[?1;2c"
       "5",
       false,
       {Ch('5')}},
      {"F20 (CSI 34 ~)",
       "\x1b[34~"
       "5",
       false,
       {Ch('5')}},
      {"bracketed paste", "\x1b[200~12\x1b[201~", false, {Ch('1'), Ch('2')}},
      {"SGR mouse press and release", "\x1b[<0;10;5M\x1b[<0;10;5m7", false, {Ch('7')}},
      {"X10 mouse", "\x1b[M !!7", false, {Ch('7')}},
      {"focus in and out", "\x1b[I\x1b[O8", false, {Ch('8')}},
      {"kitty key", "\x1b[97;5u9", false, {Ch('9')}},
      {"a long CSI", "\x1b[" + std::string(200, '1') + "x5", false, {Ch('5')}},
      {"CSI cut short by Enter", "\x1b[12\r", false, {Ch(13)}},
      {"unfinished CSI once the delay passed", "\x1b[1;5", true, {}},
      {"unfinished CSI waits", "\x1b[1;5", false, {}},
  };
  for (const Case& c : kCases) {
    const std::vector<KeyEvent> got = Decode(c.bytes, c.expire);
    EXPECT_EQ(got, c.expected) << "case " << c.name << ": " << Show(got);
  }
}

TEST(KeyDecoder, TheTerminalDescriptionsNamesComeFirst) {
  // A description that names the keypad's 7 as Home, and a longer sequence
  // that starts like a shorter named one.
  const std::vector<NamedSequence> named = {
      {"\x1bOw", Key{0, 71}},
      {"\x1b[1~", Key{0, 71}},
      {"\x1b[1;2~", Key{0, 99}},
  };
  // Names are looked up before the built-in meanings, so Esc O w gives 71 here instead of '7',
  // while the unnamed Esc O x keeps its '8'. The two CSI names share Esc [ 1, and the byte after
  // that decides between them.
  const Case kCases[] = {
      {"named keypad key", "\x1bOw", false, {Scan(71)}},
      {"not named: the built-in meaning", "\x1bOx", false, {Ch('8')}},
      {"the longer named sequence", "\x1b[1;2~", false, {Scan(99)}},
      {"the shorter named sequence", "\x1b[1~", false, {Scan(71)}},
  };
  for (const Case& c : kCases) {
    const std::vector<KeyEvent> got = Decode(c.bytes, c.expire, named);
    EXPECT_EQ(got, c.expected) << "case " << c.name << ": " << Show(got);
  }
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsOneKey) {
  KeyDecoder decoder;
  decoder.Feed("\x1b[1;");
  EXPECT_TRUE(Drain(decoder).empty());
  EXPECT_TRUE(decoder.Holding());
  // This read finishes Ctrl+Left and also brings the first two bytes of a minus sign, so one key
  // comes out while the next is still held for its last byte.
  decoder.Feed("5D\xe2\x88");
  EXPECT_EQ(Drain(decoder), std::vector<KeyEvent>{Scan(115)});
  decoder.Feed("\x92");
  EXPECT_EQ(Drain(decoder), std::vector<KeyEvent>{Ch(0x2212)});
  EXPECT_FALSE(decoder.Holding());
}

TEST(KeyDecoder, BytesAfterTheDelayBelongToTheNextKey) {
  // Esc, and only after the delay a letter: Esc and the letter, not Alt.
  KeyDecoder decoder;
  decoder.Feed("\x1b");
  EXPECT_TRUE(Drain(decoder).empty());
  // Expire settles the held Esc before x is fed. Without it the two bytes would join into Alt+x,
  // scan code 45.
  decoder.Expire();
  decoder.Feed("x");
  EXPECT_EQ(Drain(decoder), (std::vector<KeyEvent>{Ch(27), Ch('x')}));
}

TEST(KeyDecoder, ALongPasteComesThroughWhole) {
  std::string paste = "\x1b[200~";
  for (int i = 0; i < 100000; ++i) paste += static_cast<char>('0' + i % 10);
  paste += "\x1b[201~\r";
  KeyDecoder decoder;
  // The decoder is drained only after the last read, so it must queue all the keys itself. The
  // opening marker, digits, closing marker and Enter make 100013 bytes, fed in 25 pieces, the last
  // one shorter.
  for (std::size_t at = 0; at < paste.size(); at += 4096) decoder.Feed(paste.substr(at, 4096));
  const std::vector<KeyEvent> got = Drain(decoder);
  // ASSERT rather than EXPECT: a short result must stop the test before the loop indexes past its
  // end, and the loop itself stops at the first wrong key.
  ASSERT_EQ(got.size(), 100001u);
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(got[i], Ch('0' + i % 10)) << "at " << i;
  EXPECT_EQ(got.back(), Ch(13));
}

}  // namespace
}  // namespace barnvent
