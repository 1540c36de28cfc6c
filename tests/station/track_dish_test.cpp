// The track screen driving a real dish: the command beside the rotator's
// read-back on the status line, the warning when the rotator does not
// follow, F6 calibrating the offsets on the Sun and saving them to
// SELVCORE.CFG, and the park position.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "console/colors.h"
#include "console/pckeys.h"
#include "daemons.h"
#include "held_track.h"

namespace {

constexpr int64_t kSecond = 1000000;

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// True while the virtual clock has run more than `factor` times as fast as
// the real one since it was made: a fake daemon answers in real time, and a
// clock held to this pace finds its answers in.
std::function<bool(int64_t)> Paced(HeldPlatform& held, int factor) {
  const auto start = std::chrono::steady_clock::now();
  const int64_t from = held.Now();
  return [=](int64_t now) {
    const auto real = std::chrono::steady_clock::now() - start;
    return now - from > factor * std::chrono::duration_cast<std::chrono::microseconds>(real).count();
  };
}

// "ROT 150.9 56.4 ok at 12.3 4.5": the command and the read-back.
struct RotatorStatus {
  double az = 0, el = 0, atAz = 0, atEl = 0;
};
std::optional<RotatorStatus> ParseStatus(const std::string& status) {
  RotatorStatus s;
  char tail[64] = {};
  if (std::sscanf(status.c_str(), "ROT %lf %lf ok at %lf %lf %63s", &s.az, &s.el, &s.atAz, &s.atEl, tail) != 5)
    return std::nullopt;
  return s;
}

TEST_F(HeldTrack, TheStatusLineShowsTheCommandBesideTheRealRotatorsReadBack) {
  Daemon rotd("rotctld", FreePort());
  if (!rotd.Running()) GTEST_SKIP() << "hamlib's rotctld not installed";
  Configure("rotator = 127.0.0.1:" + std::to_string(rotd.port()) +
            "\nrotator_az_offset = 1.5\nrotator_el_offset = -0.5\n");
  // The dummy turns at its own pace in real time: so does the clock here.
  held.hold = Paced(held, 1);
  RunFor(4000);
  held.hold = nullptr;
  const std::string status = Status();
  const auto s = ParseStatus(status);
  ASSERT_TRUE(s) << status;
  // The command is the Moon's position, without the offsets it was sent with.
  EXPECT_NEAR(s->az, FNA(state.HMAZ), 0.06) << status;
  EXPECT_NEAR(s->el, FNA(state.HMEL), 0.06) << status;
  // The read-back is the dummy's own position, offsets taken off: on its
  // way from 0 0 towards the command, and no further than it is now.
  std::istringstream now(Ask(rotd.port(), "p", 2));
  double az = 0, el = 0;
  now >> az >> el;
  EXPECT_GT(s->atAz + 1.5, 0.5) << status;
  EXPECT_LE(s->atAz + 1.5, az + 0.05) << status;
  EXPECT_LE(s->atEl - 0.5, el + 0.05) << status;
  EXPECT_LT(az, s->az + 1.5 + 0.05);
  EXPECT_NE(status.find(" ok at "), std::string::npos) << status;
  EXPECT_NE(status.find("  [F5] stop"), std::string::npos) << status;
}

TEST_F(HeldTrack, ARotatorThatDoesNotFollowTurnsTheStatusLineLightRedUntilItCatchesUp) {
  StillRotator rot;
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_stall_s = 20\n");
  // Every status line with its colour and the virtual moment it first stood there.
  struct Seen {
    int64_t at;
    std::string text;
    int colour;
  };
  std::vector<Seen> seen;
  const auto paced = Paced(held, 20);
  held.hold = [&](int64_t now) {
    if (now >= At(20, 1, 0)) rot.follows = true;  // it moves again
    const Seen s{now, Status(), Foreground(22, 1)};
    if (seen.empty() || seen.back().text != s.text || seen.back().colour != s.colour) seen.push_back(s);
    return Status().find("...") != std::string::npos || paced(now);
  };
  RunFor(90000);
  held.hold = nullptr;
  int64_t warnedFrom = -1, warnedTo = -1;
  for (const Seen& s : seen) {
    if (s.text == std::string(58, ' ')) continue;  // before the first calculation
    const bool warning = s.text.rfind("ROT not following", 0) == 0;
    EXPECT_EQ(s.colour, warning ? LightRed : LightCyan) << s.text;
    if (warning && warnedFrom < 0) warnedFrom = s.at;
    if (warning) warnedTo = s.at;
  }
  ASSERT_GE(warnedFrom, 0) << "never said";
  // Said once the read-back had stayed 20 s away (after the notice of it).
  EXPECT_GE(warnedFrom - At(20, 0, 0), 21 * kSecond);
  EXPECT_LE(warnedTo, At(20, 1, 2));
  EXPECT_NE(seen.back().text.find(" ok at "), std::string::npos) << seen.back().text;
  EXPECT_EQ(seen.back().colour, LightCyan);
}

// At noon on 2024-03-20 the Sun stands in the south over Cambridge; the
// antenna, peaked on it by hand, reads 181.50 37.00 on the rotator.
TEST_F(HeldTrack, F6CalibratesTheOffsetsOnTheSunAndSavesThemKeepingTheRestOfTheFile) {
  FakeServer rot([](const std::string& line) {
    return std::string(line == "p" ? "181.500000\n37.000000\n" : "RPRT 0\n");
  });
  const std::string before = "# my station\nrotator = 127.0.0.1:" + std::to_string(rot.port()) +
                             "   # the dish\n\n# Degrees added to every azimuth sent.\n# rotator_az_offset = 0\n"
                             "printer = LPT.TXT\n";
  Configure(before);
  held.SetNowUtc(2024, 3, 20, 12, 0, 0);
  state.Source = 2;
  state.SourceName = "Sun";
  // Following off, then F6 with the read-back in, then Y to the question.
  held.Wait(2000).Ext(scan::F(5)).Wait(3000).Ext(scan::F(6)).Wait(1000).Type("Y").Wait(12000).Esc();
  std::string question, saved;
  // The read-back F6 works from is a fresh one.
  const auto paced = Paced(held, 20);
  held.hold = [&](int64_t now) {
    if (Status().find("save to SELVCORE.CFG?") != std::string::npos) question = Status();
    if (Status().rfind("ROT offsets saved", 0) == 0) saved = Status();
    return paced(now);
  };
  Track();
  held.hold = nullptr;
  EXPECT_EQ(saved.substr(0, 33), "ROT offsets saved to SELVCORE.CFG");

  // The offsets that make the read-back read the Sun's position at F6.
  const BodyView sun = Ephemeris().Sun(MomentOf(2024, 3, 20, 12, 0, 5), Home_Station());
  const double az = 181.5 - FNA(sun.home.azimuth), el = 37.0 - FNA(sun.home.elevation);
  ASSERT_GT(az, 0);  // the Sun is just short of the south at noon here
  double shownAz = 0, shownEl = 0;
  ASSERT_EQ(std::sscanf(question.c_str(), "ROT offsets az %lf el %lf: save to SELVCORE.CFG? Y/N", &shownAz, &shownEl),
            2)
      << question;
  EXPECT_NEAR(shownAz, az, 0.011);
  EXPECT_NEAR(shownEl, el, 0.011);
  // The file has them, its other lines and comments as they were.
  char azText[16], elText[16];
  std::snprintf(azText, sizeof azText, "%.2f", shownAz);
  std::snprintf(elText, sizeof elText, "%.2f", shownEl);
  const std::string after = "# my station\nrotator = 127.0.0.1:" + std::to_string(rot.port()) +
                            "   # the dish\n\n# Degrees added to every azimuth sent.\n# rotator_az_offset = 0\n"
                            "rotator_az_offset = " + azText + "\nprinter = LPT.TXT\nrotator_el_offset = " + elText +
                            "\n";
  EXPECT_EQ(FileText(cfgPath), after);
  // And from then on the read-back reads the Sun.
  const std::string status = Status();
  double atAz = 0, atEl = 0;
  ASSERT_EQ(std::sscanf(status.c_str(), "ROT off at %lf %lf", &atAz, &atEl), 2) << status;
  EXPECT_NEAR(atAz, FNA(sun.home.azimuth), 0.06);
  EXPECT_NEAR(atEl, FNA(sun.home.elevation), 0.06);
}

TEST_F(HeldTrack, F6WhileFollowingCalibratesNothing) {
  FakeServer rot([](const std::string& line) {
    return std::string(line == "p" ? "181.500000\n37.000000\n" : "RPRT 0\n");
  });
  const std::string before = "rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\n";
  Configure(before);
  std::string said;
  const auto paced = Paced(held, 20);
  held.hold = [&](int64_t now) {
    if (Status().rfind("ROT calibrate", 0) == 0) said = Status();
    return paced(now);
  };
  held.Wait(3000).Ext(scan::F(6)).Wait(2000).Esc();
  Track();
  held.hold = nullptr;
  EXPECT_EQ(said.substr(0, 53), "ROT calibrate with following off (F5), peaked by hand");
  EXPECT_EQ(FileText(cfgPath), before);
}

TEST_F(HeldTrack, TheAntennaIsParkedWhenFollowingStopsAndWhileTheMoonIsDown) {
  std::mutex m;
  std::vector<std::string> moves;
  FakeServer rot([&](const std::string& line) {
    if (line.rfind("P ", 0) == 0) {
      std::lock_guard<std::mutex> lock(m);
      moves.push_back(line);
    }
    return std::string(line == "p" ? "180.000000\n90.000000\n" : "RPRT 0\n");
  });
  Configure("rotator = 127.0.0.1:" + std::to_string(rot.port()) + "\nrotator_park = 180 90\n");
  // The Moon high over Cambridge: followed, then F5 parks.
  auto paced = Paced(held, 20);
  held.hold = [&](int64_t now) { return Status().find("...") != std::string::npos || paced(now); };
  held.Wait(5000).Ext(scan::F(5)).Wait(15000).Esc();
  Track();
  {
    std::lock_guard<std::mutex> lock(m);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_NE(moves[0], "P 180.0 90.0");
    EXPECT_EQ(moves[1], "P 180.0 90.0");
    moves.clear();
  }
  EXPECT_EQ(Status().substr(0, 40), "ROT parked ok at 180.0 90.0  [F5] follow");
  // The next morning the Moon has set at 05:10 and rises only at 14:20.
  held.SetNowUtc(2024, 3, 21, 8, 0, 0);
  paced = Paced(held, 20);
  held.Wait(15000).Esc();
  Track();
  held.hold = nullptr;
  std::lock_guard<std::mutex> lock(m);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], "P 180.0 90.0");
  EXPECT_EQ(Status().substr(0, 34), "ROT parked ok at 180.0 90.0  [F5] ");
}

}  // namespace
