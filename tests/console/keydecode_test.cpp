// Terminal byte sequences to the PC key stream.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "console/keydecode.h"

namespace {
using Bytes = std::vector<int>;

// Feeds the bytes in one read, then lets enough time pass for any timeout.
Bytes Decode(const std::string& in) {
  // A new decoder for each call, so nothing held or queued by one input can reach the next.
  KeyDecoder d;
  d.Feed(in, 1000000);
  // The clock is a plain number handed in, so no test has to sleep. 200 ms is far beyond the wait
  // for an Escape: the tests below still find it held at 10 ms and count 30 ms as past it.
  d.Tick(1000000 + 200000);
  Bytes out;
  while (d.HasOutput()) out.push_back(d.Pop());
  return out;
}

// A key without a character comes out as two values, 0 and then its scan code: Up is 0, 72.
Bytes Ext(int scan) { return {0, scan}; }

struct Sequence {
  const char* name;
  // A std::string, because a byte may be NUL: as a C string the Ctrl-Space case would be empty.
  std::string bytes;
  Bytes out;
};

// Every key the terminal sends, as measured in tmux (the bytes do not depend on TERM).
const std::vector<Sequence> kKeys = {
    {"Enter", "\r", {13}},
    {"Escape", "\x1b", {27}},
    {"Tab", "\t", {9}},
    {"Shift-Tab", "\x1b[Z", Ext(15)},
    {"Backspace", "\x7f", {8}},
    {"Ctrl-H", "\x08", {8}},
    {"Space", " ", {32}},
    {"Up", "\x1b[A", Ext(72)},
    {"Down", "\x1b[B", Ext(80)},
    {"Right", "\x1b[C", Ext(77)},
    {"Left", "\x1b[D", Ext(75)},
    {"Up keypad", "\x1bOA", Ext(72)},
    {"Down keypad", "\x1bOB", Ext(80)},
    {"Right keypad", "\x1bOC", Ext(77)},
    {"Left keypad", "\x1bOD", Ext(75)},
    {"Home", "\x1b[1~", Ext(71)},
    {"End", "\x1b[4~", Ext(79)},
    {"Home H", "\x1b[H", Ext(71)},
    {"End F", "\x1b[F", Ext(79)},
    {"Home OH", "\x1bOH", Ext(71)},
    {"End OF", "\x1bOF", Ext(79)},
    {"Home 7", "\x1b[7~", Ext(71)},
    {"End 8", "\x1b[8~", Ext(79)},
    {"PgUp", "\x1b[5~", Ext(73)},
    {"PgDn", "\x1b[6~", Ext(81)},
    {"Insert", "\x1b[2~", Ext(82)},
    {"Delete", "\x1b[3~", Ext(83)},
    {"F1", "\x1bOP", Ext(59)},
    {"F2", "\x1bOQ", Ext(60)},
    {"F3", "\x1bOR", Ext(61)},
    {"F4", "\x1bOS", Ext(62)},
    {"F5", "\x1b[15~", Ext(63)},
    {"F6", "\x1b[17~", Ext(64)},
    {"F7", "\x1b[18~", Ext(65)},
    {"F8", "\x1b[19~", Ext(66)},
    {"F9", "\x1b[20~", Ext(67)},
    {"F10", "\x1b[21~", Ext(68)},
    {"Shift-F1", "\x1b[1;2P", Ext(84)},
    {"Shift-F2", "\x1b[1;2Q", Ext(85)},
    {"Shift-F3", "\x1b[1;2R", Ext(86)},
    {"Shift-F4", "\x1b[1;2S", Ext(87)},
    {"Shift-F5", "\x1b[15;2~", Ext(88)},
    {"Shift-F6", "\x1b[17;2~", Ext(89)},
    {"Shift-F7", "\x1b[18;2~", Ext(90)},
    {"Shift-F8", "\x1b[19;2~", Ext(91)},
    {"Shift-F9", "\x1b[20;2~", Ext(92)},
    {"Shift-F10", "\x1b[21;2~", Ext(93)},
    {"Ctrl-F1", "\x1b[1;5P", Ext(94)},
    {"Ctrl-F2", "\x1b[1;5Q", Ext(95)},
    {"Ctrl-F3", "\x1b[1;5R", Ext(96)},
    {"Ctrl-F4", "\x1b[1;5S", Ext(97)},
    {"Ctrl-F5", "\x1b[15;5~", Ext(98)},
    {"Ctrl-F6", "\x1b[17;5~", Ext(99)},
    {"Ctrl-F7", "\x1b[18;5~", Ext(100)},
    {"Ctrl-F8", "\x1b[19;5~", Ext(101)},
    {"Ctrl-F9", "\x1b[20;5~", Ext(102)},
    {"Ctrl-F10", "\x1b[21;5~", Ext(103)},
    {"Alt-F1", "\x1b[1;3P", Ext(104)},
    {"Alt-F2", "\x1b[1;3Q", Ext(105)},
    {"Alt-F5", "\x1b[15;3~", Ext(108)},
    {"Alt-F6", "\x1b[17;3~", Ext(109)},
    {"Alt-F10", "\x1b[21;3~", Ext(113)},
    {"Linux F1", "\x1b[[A", Ext(59)},
    {"Linux F5", "\x1b[[E", Ext(63)},
    {"rxvt F1", "\x1b[11~", Ext(59)},
    {"old Shift-F1", "\x1bO2P", Ext(84)},
    {"keypad Enter", "\x1bOM", {13}},
    {"keypad 7", "\x1bOw", {'7'}},
    {"Ctrl-A", "\x01", {1}},
    {"Ctrl-Space", std::string(1, '\0'), {}},
    {"plus", "+", {'+'}},
    {"e acute", "\xc3\xa9", {130}},
    {"degree", "\xc2\xb0", {248}},
    {"light shade", "\xe2\x96\x91", {176}},
    {"one half", "\xc2\xbd", {171}},
};

// Keys the program has no name for: read whole and dropped.
const std::vector<Sequence> kDropped = {
    {"Alt-F3", "\x1b[1;3R", {}},
    {"Alt-F4", "\x1b[1;3S", {}},
    {"Alt-F7", "\x1b[18;3~", {}},
    {"Alt-F8", "\x1b[19;3~", {}},
    {"Alt-F9", "\x1b[20;3~", {}},
    {"F11", "\x1b[23~", {}},
    {"F12", "\x1b[24~", {}},
    {"Shift-F12", "\x1b[24;2~", {}},
    {"Ctrl-Shift-F1", "\x1b[1;6P", {}},
    {"Shift-Up", "\x1b[1;2A", {}},
    {"Ctrl-Left", "\x1b[1;5D", {}},
    {"Ctrl-Delete", "\x1b[3;5~", {}},
    {"Alt-y", "\x1by", {}},
    {"Alt-Y", "\x1bY", {}},
    {"Alt-e-acute", "\x1b\xc3\xa9", {}},
    {"device attributes", "\x1b[?1;2c", {}},
    {"private CSI", "\x1b[>0;276;0c", {}},
    {"cursor report", "\x1b[12;40R", {}},
    {"three parameters", "\x1b[1;2;3~", {}},
    {"unknown tilde", "\x1b[99~", {}},
    {"huge number", "\x1b[123456789~", {}},
    {"unknown SS3", "\x1bOZ", {}},
    {"overlong", "\x1b[" + std::string(40, '1') + "~", {}},
    {"intermediate", "\x1b[1 q", {}},
    {"Linux unknown", "\x1b[[Z", {}},
    {"euro (no code page 437 glyph)", "\xe2\x82\xac", {}},
    {"bullet (a control code's glyph)", "\xe2\x80\xa2", {}},
    {"note (a control code's glyph)", "\xe2\x99\xaa", {}},
    {"overlong UTF-8", "\xc0\xaf", {}},
    {"surrogate", "\xed\xa0\x80", {}},
    {"stray continuation", "\x80\xbf", {}},
    {"invalid lead", "\xff\xfe", {}},
};

TEST(KeyDecoderTest, EveryKeyOfTheTerminal) {
  // EXPECT lets the loop go on after a mismatch, so one run names all the keys that fail.
  for (const Sequence& s : kKeys) EXPECT_EQ(Decode(s.bytes), s.out) << s.name;
}

TEST(KeyDecoderTest, SequencesWithoutAKeyAreDroppedWhole) {
  // Dropped whole means that no tail is typed: giving up on "\x1b[1;3R" at the 3 would leave a
  // stray 3 and R in the stream.
  for (const Sequence& s : kDropped) EXPECT_EQ(Decode(s.bytes), s.out) << s.name;
}

TEST(KeyDecoderTest, TruncatedSequencesAreDropped) {
  const char* truncated[] = {"\x1b[", "\x1b[1", "\x1b[1;", "\x1b[1;2", "\x1b[15", "\x1b[15;", "\x1bO", "\x1bO2",
                             "\x1b[[", "\xc3", "\xe2\x96"};
  // Nothing follows the cut, so it is the late Tick in Decode that ends the wait. The message
  // starts at t + 1 to keep the unprintable first byte out of the log.
  for (const char* t : truncated) EXPECT_EQ(Decode(t), Bytes{}) << "\\e" << (t + 1);
}

TEST(KeyDecoderTest, BrokenSequenceDoesNotSwallowTheNextKey) {
  // The second Escape ends the unfinished sequence and starts its own, so Up still arrives as 0,
  // 72.
  EXPECT_EQ(Decode("\x1b[1\x1b[A"), Ext(72));
  EXPECT_EQ(Decode("\x1b[1\r"), Bytes{13});
  // The literal is in two pieces because a hex escape takes every hex digit after it, and "a" is
  // one.
  EXPECT_EQ(Decode("\xc3" "a"), Bytes{'a'});
}

TEST(KeyDecoderTest, SequencesInOneReadComeOutInOrder) {
  std::string all;
  Bytes expected;
  for (const Sequence& s : kKeys) {
    if (s.bytes == "\x1b") continue;  // a lone Escape needs its silence
    all += s.bytes;
    // Ctrl-Space adds nothing to the expected stream, yet its byte is in the input: the keys on
    // both sides of it must come out untouched.
    expected.insert(expected.end(), s.out.begin(), s.out.end());
  }
  EXPECT_EQ(Decode(all), expected);
}

TEST(KeyDecoderTest, LoneEscapeWaitsForItsSilence) {
  KeyDecoder d;
  d.Feed("\x1b", 0);
  d.Tick(10000);
  EXPECT_FALSE(d.HasOutput());
  EXPECT_TRUE(d.Holding());
  // The Escape was fed at time 0, so its deadline is the bare length of the wait.
  EXPECT_EQ(d.Deadline(), KeyDecoder::kEscapeMicros);
  // The deadline itself already counts as reached; no extra microsecond is needed.
  d.Tick(KeyDecoder::kEscapeMicros);
  ASSERT_TRUE(d.HasOutput());
  EXPECT_EQ(d.Pop(), 27);
  EXPECT_FALSE(d.Holding());
}

TEST(KeyDecoderTest, EscapeThenALaterLetterAreTwoKeys) {
  KeyDecoder d;
  d.Feed("\x1b", 0);
  // No Tick comes between the two reads, so Feed has to settle the overdue Escape by its own time
  // before it looks at the new bytes. Otherwise the pair would be read as Alt-y and dropped.
  d.Feed("y", 30000);  // after the silence
  Bytes out;
  while (d.HasOutput()) out.push_back(d.Pop());
  EXPECT_EQ(out, (Bytes{27, 'y'}));
}

TEST(KeyDecoderTest, EscapeTwiceGivesTwoEscapes) {
  EXPECT_EQ(Decode("\x1b\x1b"), (Bytes{27, 27}));
  // The first Escape is a key of its own and the second opens the sequence for Up: 27, then 0, 72.
  EXPECT_EQ(Decode("\x1b\x1b[A"), (Bytes{27, 0, 72}));
  EXPECT_EQ(Decode("\x1b\r"), (Bytes{27, 13}));
}

TEST(KeyDecoderTest, EnterAsCrLfOrCrLf) {
  EXPECT_EQ(Decode("\n"), Bytes{13});
  EXPECT_EQ(Decode("\r\n"), Bytes{13});
  EXPECT_EQ(Decode("\r\r"), (Bytes{13, 13}));
  EXPECT_EQ(Decode("\n\n"), (Bytes{13, 13}));
  // A line feed is swallowed only right after a carriage return. Here \r gives 13, \n nothing, a
  // itself, and the last \n gives 13 again because the byte before it was a letter.
  EXPECT_EQ(Decode("\r\na\n"), (Bytes{13, 'a', 13}));
}

bool KnownScan(int s) {
  static const std::set<int> kScans = {15, 71, 72, 73, 75, 77, 79, 80, 81, 82, 83, 104, 105, 108, 109, 113};
  // 59 to 68 are F1 to F10, 84 to 103 the same keys with Shift and then Ctrl. Of the Alt row, 104
  // to 113, only five are in the set; 106, 107, 110, 111 and 112 would be the Alt keys listed in
  // kDropped. A key added to the decoder needs its scan code here too.
  return (s >= 59 && s <= 68) || (s >= 84 && s <= 103) || kScans.count(s) > 0;
}

// Whatever arrives, the output is a well formed key stream: each 0 is
// followed by a scan code of a known key.
void ExpectWellFormed(const Bytes& out) {
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] != 0) continue;
    // ASSERT leaves this helper at once, which keeps out[i + 1] below from reading past the end.
    ASSERT_LT(i + 1, out.size()) << "0 at the end";
    EXPECT_TRUE(KnownScan(out[i + 1])) << "scan " << out[i + 1];
    ++i;
  }
}

TEST(KeyDecoderTest, RandomByteStormsNeverBreakTheStream) {
  // A fixed seed makes each run feed the same bytes, so a failure can be repeated.
  std::mt19937 rng(20011205);
  for (int round = 0; round < 200; ++round) {
    KeyDecoder d;
    int64_t now = 0;
    Bytes out;
    for (int chunk = 0; chunk < 50; ++chunk) {
      std::string bytes;
      // 0 to 11 bytes, so empty reads are covered as well.
      const int n = static_cast<int>(rng() % 12);
      for (int i = 0; i < n; ++i) {
        // Weighted toward the bytes that start and shape sequences.
        static const char kInteresting[] = "\x1b[O;~0123456789ABCDPQRSZ\xc3\xa9\xe2\x80";
        // About half the bytes come from the list; the - 1 keeps its closing NUL out of the draw.
        // The rest are the low eight bits of a random number, so any byte can turn up.
        bytes.push_back(rng() % 2 ? kInteresting[rng() % (sizeof kInteresting - 1)] : static_cast<char>(rng()));
      }
      // Gaps of 0 to 60 ms fall on both sides of the Escape wait.
      now += static_cast<int64_t>(rng() % 60000);
      d.Feed(bytes, now);
      // now does not move with this Tick, so the next Feed may carry an earlier time than the
      // decoder has already seen.
      if (rng() % 3 == 0) d.Tick(now + static_cast<int64_t>(rng() % 200000));
      while (d.HasOutput()) out.push_back(d.Pop());
    }
    // Later than any Tick before it, so nothing may still be held afterwards.
    d.Tick(now + 1000000);
    while (d.HasOutput()) out.push_back(d.Pop());
    EXPECT_FALSE(d.Holding());
    ExpectWellFormed(out);
  }
}

TEST(KeyDecoderTest, StormsOfUnknownSequencesTypeNothing) {
  std::mt19937 rng(9003);
  for (int round = 0; round < 200; ++round) {
    std::string all;
    for (int i = 0; i < 20; ++i) {
      const Sequence& s = kDropped[rng() % kDropped.size()];
      if (s.bytes[0] == '\x1b') all += s.bytes;  // the UTF-8 cases stand alone
    }
    // Split anywhere: a read may end in the middle of a sequence.
    KeyDecoder d;
    int64_t now = 0;
    size_t at = 0;
    while (at < all.size()) {
      // Reads of 1 to 7 bytes: the overlong case, 43 bytes, is spread over at least seven of them.
      const size_t n = 1 + rng() % 7;
      d.Feed(std::string_view(all).substr(at, n), now);
      at += n;
      // 1 ms is well inside the Escape wait, so a read that ends right after an Escape still joins
      // the next one.
      now += 1000;
    }
    d.Tick(now + 1000000);
    // Nothing is popped on the way, so one look at the end finds a key typed at any point of the
    // round.
    EXPECT_FALSE(d.HasOutput()) << "round " << round;
  }
}
}  // namespace
