// The radio tuned from the track screen on a microwave band: the Doppler
// shift it is given is the one at its own frequency, whatever band the
// screen shows its figures for, and a classic-model correction there is
// said once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "astro/ephemeris_model.h"
#include "astro/moment.h"
#include "daemons.h"
#include "held_track.h"

namespace {

constexpr double kSked = 10368100000;  // Hz: the 3 cm EME frequency

struct ModelCase {
  const char* ephemeris;
  double c;  // the model's own speed of light: the compact theory's round value, or the defined one
};

class RadioDoppler : public HeldTrack, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(RadioDoppler, TheRadioGetsTheDopplerShiftAtItsOwnFrequency) {
  {
    const ModelCase& m = GetParam();
    Daemon rigd("rigctld", FreePort());
    if (!rigd.Running()) GTEST_SKIP() << "hamlib's rigctld not installed";
    Configure("rig = 127.0.0.1:" + std::to_string(rigd.port()) +
              "\nrig_frequency = 10368100000\ndoppler = own-echo\nephemeris = " + m.ephemeris + "\n");
    // The screen's band stays 144 MHz. Every command is answered at the
    // virtual moment it goes.
    held.hold = [](int64_t) { return Status().find("...") != std::string::npos; };
    RunFor(123000);  // the last calculation at 20:02:01
    held.hold = nullptr;

    // The echo's shift at the sked frequency, from the model's range rate
    // (positive while the Moon recedes, which lowers the echo).
    const MoonView v = Ephemeris().Moon(MomentOf(2024, 3, 20, 20, 2, 1), Home_Station(), nullptr, -1);
    const double shift = -2 * v.home.rangeRate * kSked / m.c;
    ASSERT_GT(std::fabs(shift), 1000);  // a 3 cm shift, far from the 144 MHz one
    const double rx = std::stod(Ask(rigd.port(), "f", 1));
    EXPECT_NEAR(rx - kSked, shift, 1.0);
    EXPECT_EQ(Ask(rigd.port(), "i", 1), "10368100000");
    // The status line shows the frequency and the correction applied.
    long long shownRx = 0, shownShift = 0;
    ASSERT_EQ(std::sscanf(Status().c_str(), "RIG %lld %lldHz ok", &shownRx, &shownShift), 2) << Status();
    EXPECT_EQ(shownRx, std::llround(rx));
    EXPECT_EQ(shownShift, shownRx - std::llround(kSked));
    // The screen's own figure stays at its band.
    const double at144 = -2 * v.home.rangeRate * 144e6 / m.c;
    EXPECT_NEAR(std::stod(ScreenText(49, 14, 5)), std::trunc(at144), 1.0) << ScreenRow(14);
  }
}

INSTANTIATE_TEST_SUITE_P(EitherModel, RadioDoppler,
                         ::testing::Values(ModelCase{"classic", 3e8}, ModelCase{"precise", 299792458}),
                         [](const auto& info) { return std::string(info.param.ephemeris); });

struct NoticeCase {
  const char* name;
  const char* settings;
  bool said;
};

class ModelNotice : public HeldTrack, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(ModelNotice, AClassicCorrectionAboveTwoGigahertzIsSaidOnceOnTheStatusLine) {
  const std::string notice = "RIG above 2 GHz: classic Doppler, set ephemeris = precise";
  {
    const NoticeCase& c = GetParam();
    // A radio that keeps the frequency it was set to, so that no read of it
    // looks like a hand retune.
    std::mutex tuned;
    std::string frequency = "10368100000";
    FakeServer rig([&](const std::string& line) {
      std::lock_guard<std::mutex> lock(tuned);
      if (line.rfind("F ", 0) == 0) frequency = line.substr(2);
      return line == "f" ? frequency + "\n" : std::string("RPRT 0\n");
    });
    Configure("rig = 127.0.0.1:" + std::to_string(rig.port()) + "\n" + c.settings);
    // Every status line shown, with the virtual time it first stood there.
    std::vector<std::pair<int64_t, std::string>> seen;
    held.hold = [&](int64_t now) {
      if (seen.empty() || seen.back().second != Status()) seen.push_back({now, Status()});
      return Status().find("...") != std::string::npos;  // each command answered as it goes
    };
    RunFor(90000);
    held.hold = nullptr;
    int64_t from = -1, until = -1;
    for (size_t i = 0; i < seen.size(); ++i) {
      if (seen[i].second.rfind(notice, 0) != 0) continue;
      if (from < 0) from = seen[i].first;
      until = i + 1 < seen.size() ? seen[i + 1].first : held.Now();
      EXPECT_TRUE(from == seen[i].first) << "said again at " << (seen[i].first - At(20, 0, 0)) / 1000000 << " s";
    }
    EXPECT_EQ(from >= 0, c.said);
    if (!c.said || from < 0) return;
    EXPECT_LE(from - At(20, 0, 0), 2000000) << "said at the start";
    EXPECT_GE(until - from, 5000000) << "long enough to be read";
    EXPECT_LE(until - from, 15000000);
    // Then the usual status again.
    EXPECT_NE(seen.back().second.find(" ok  [F5] stop"), std::string::npos) << seen.back().second;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ModelNotice,
    ::testing::Values(NoticeCase{"Classic10GHz", "rig_frequency = 10368100000\ndoppler = own-echo\n", true},
                      NoticeCase{"Classic2320MHz", "rig_frequency = 2320100000\ndoppler = full\n", true},
                      NoticeCase{"Precise10GHz",
                                 "rig_frequency = 10368100000\ndoppler = own-echo\nephemeris = precise\n", false},
                      // the classic model is good enough below 2 GHz
                      NoticeCase{"Classic1296MHz", "rig_frequency = 1296100000\ndoppler = own-echo\n", false},
                      // nothing corrected
                      NoticeCase{"DopplerOff", "rig_frequency = 10368100000\ndoppler = off\n", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
