// The track screen's panel of live figures and its feed, through the
// headless console with the clock pinned: the figures in the free cells
// right of the large clock, every text of the screen where it was, nothing
// of a DX station without one, and the feed file written each second, also
// while a screen opened from the track waits.
#include "live/track_figures.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "astro/echo_figures.h"
#include "config/config.h"
#include "console/format.h"
#include "console/pckeys.h"
#include "live/live.h"
#include "live_test_support.h"
#include "planner/planner_day.h"
#include "planner/window_ahead.h"

namespace {

namespace fs = std::filesystem;

class TrackFiguresScreen : public LiveScreen {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "selv-track-feed-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    // A smooth sky table, so that the degradation has its figures.
    for (int j = 1; j <= 50; ++j) {
      state.H[j] = j - 1;
      state.H1[j] = 200 + 10 * j;
      state.H2[j] = 20 + j;
    }
    state.Rx_NF = 0.5;
  }
  void TearDown() override {
    LoadConfig((dir / "none.cfg").string());
    fs::remove_all(dir);
  }
  void WithDx() {
    state.DXQTH = "Boston";
    state.DXCALL = "W1XYZ";
    state.DXSelected = 1;
    state.N2 = Rad(42.36);
    state.E2 = Rad(-71.06);
  }
  void Config(const std::string& text) {
    const fs::path cfg = dir / "SELVCORE.CFG";
    std::ofstream(cfg) << text;
    ASSERT_TRUE(LoadConfig(cfg.string()).empty());
  }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::string Panel(int row) { return ScreenText(kFiguresX, kFiguresY + row, kFiguresWidth); }
};

TEST_F(TrackFiguresScreen, ThePanelShowsTheMomentsFiguresBesideTheClock) {
  WithDx();
  p.SetNowUtc(2001, 12, 5, 10, 0, 3);
  p.Wait(3000).Esc();  // calculations at 10:00:03 (the first pass) and 10:00:05
  Track();
  const UtcMoment t = MomentOf(2001, 12, 5, 10, 0, 5);
  const Station home = Home_Station(), dx = DX_Station();
  const MoonView now = Ephemeris().Moon(t, home, &dx, state.BAND);
  const EchoFigures e = EchoFiguresAt(Ephemeris(), t, home, &dx, state.BAND, now);
  EXPECT_EQ(Panel(0), "Spread   " + FmtReal(e.spreadHz, 5, 1) + " Hz");
  EXPECT_EQ(Panel(1), "DX Spread" + FmtReal(e.dxSpreadHz, 5, 1) + " Hz");
  EXPECT_EQ(Panel(2), "Delay    " + FmtReal(e.delayS, 5, 3) + " s ");
  EXPECT_EQ(Panel(3), "DX Delay " + FmtReal(e.dxDelayS, 5, 3) + " s ");
  EXPECT_EQ(Panel(4).substr(0, 9), "Degrade  ");
  EXPECT_EQ(Panel(4).substr(14), " dB");
  EXPECT_NE(Panel(4).substr(9, 5), "  ---");
  EXPECT_EQ(Panel(5).substr(0, 9), "Sun      ");
  EXPECT_EQ(Foreground(kFiguresX, kFiguresY), Green);
  EXPECT_EQ(Foreground(kFiguresX + 9, kFiguresY), Yellow);
  // The window as the planner has it for this minute.
  const WindowAhead w = FindWindowAhead(t.day, 600, CurrentPlannerSettings());
  auto hhmm = [](int m) { return FmtZero(m / 60, 2) + ":" + FmtZero(m % 60, 2); };
  ASSERT_NE(w.kind, WindowAhead::Kind::None);
  ASSERT_TRUE(w.endKnown);
  if (w.kind == WindowAhead::Kind::Now) {
    EXPECT_EQ(Panel(6), "Window ends " + hhmm(w.end.minute));
    EXPECT_EQ(Panel(7), FmtReal(w.minutesLeft, 4, 0) + " min left    ");
  } else {
    EXPECT_EQ(Panel(6), "Next window " + hhmm(w.start.minute));
    EXPECT_EQ(Panel(7), FmtReal(w.lengthMinutes, 4, 0) + " min long    ");
  }
  // The screen's own texts are where they were.
  EXPECT_EQ(ScreenText(27, 3, 26), "Universal Time Coordinated");
  EXPECT_EQ(ScreenText(3, 12, 7), "Azimuth");
  EXPECT_EQ(ScreenText(60, 24, 20), "[F3]  DX Station    ");
  EXPECT_EQ(LargeClock(), "100005");
}

TEST_F(TrackFiguresScreen, WithoutADxStationItsRowsStayEmptyAndAnotherTargetShowsNone) {
  p.SetNowUtc(2001, 12, 5, 10, 0, 3);
  p.Wait(1500).Esc();
  Track();
  EXPECT_EQ(Panel(0).substr(0, 6), "Spread");
  for (int row : {1, 3, 6, 7}) EXPECT_EQ(Panel(row), std::string(kFiguresWidth, ' ')) << row;

  ResetConsole();
  UsePlatform(p);
  state.Source = 2;  // the Sun
  p.Wait(1500).Esc();
  Track();
  for (int row = 0; row < kFiguresRows; ++row) EXPECT_EQ(Panel(row), std::string(kFiguresWidth, ' ')) << row;
}

TEST_F(TrackFiguresScreen, TheFeedFollowsEachSecondAlsoWhileAnotherScreenWaits) {
  WithDx();
  const int listener = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ::getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
  const fs::path file = dir / "moon.txt";
  Config("feed_file = " + file.string() + "\nfeed_udp = 127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "\n");
  p.SetNowUtc(2001, 12, 5, 10, 0, 3);
  // Two seconds of the track, then the spatial offsets for three seconds.
  p.Wait(2000).Ext(scan::F(4)).Wait(3000).Esc().Wait(100).Esc();
  Track();
  const std::string text = Read(file);
  EXPECT_NE(text.find("utc 2001-12-05T10:00:08Z\n"), std::string::npos) << text;
  EXPECT_NE(text.find("target Moon\n"), std::string::npos) << text;
  EXPECT_NE(text.find("frequency_hz 144000000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("following no\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("dx_spread_hz -"), std::string::npos) << text;
  EXPECT_EQ(text.find("spread_hz -"), std::string::npos) << text;
  // One datagram a second, the seconds of the offset screen among them.
  std::string seconds;
  pollfd pf{listener, POLLIN, 0};
  char buf[4096];
  ssize_t n = 0;
  while (::poll(&pf, 1, 0) > 0 && (n = ::recv(listener, buf, sizeof buf, 0)) > 0) {
    const std::string d(buf, static_cast<size_t>(n));
    const size_t at = d.find("\"utc\":\"2001-12-05T10:00:");
    ASSERT_NE(at, std::string::npos) << d;
    seconds += d.substr(at + 24, 2) + " ";
  }
  ::close(listener);
  EXPECT_EQ(seconds, "03 04 05 06 07 08 ");
}

TEST_F(TrackFiguresScreen, AFeedFileThatCannotBeWrittenIsToldOnTheScreen) {
  Config("feed_file = " + (dir / "none" / "moon.txt").string() + "\n");
  p.SetNowUtc(2001, 12, 5, 10, 0, 3);
  p.Wait(2500).Esc();
  Track();
  EXPECT_EQ(ScreenText(57, 2, 22), "Feed: file not written");
  EXPECT_EQ(Foreground(57, 2), LightRed);
  EXPECT_EQ(LargeClock(), "100005");  // the track went on
}

}  // namespace
