// The feed for other programs: its two forms of one second's figures (the
// JSON read back by Python's own reader), the file replaced whole while a
// reader keeps reading it, datagrams received on a loopback socket, and
// faults told once while the rest goes on.
#include "feed/feed.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <vector>

#include "config/config.h"
#include "core/atomic_file.h"
#include "loopback_listener.h"

namespace {

namespace fs = std::filesystem;

FeedFigures Sample() {
  FeedFigures f;
  f.utc = "2024-03-17T19:00:05Z";
  f.target = "Moon";
  f.az = 123.456;
  f.el = 45.678;
  f.frequencyHz = 10368e6;
  f.echoDopplerHz = -12345.67;
  f.spreadHz = 190.35;
  f.echoDelayS = 2.51234;
  f.degradationDb = 1.234;
  f.following = true;
  return f;
}

// A folder of the test's own, removed at the end.
class FeedTest : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "selv-feed-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // The JSON object read by Python's json module, as "key=repr" lines.
  std::map<std::string, std::string> ParsedByPython(const std::string& json) {
    const fs::path in = dir / "datagram.json";
    std::ofstream(in, std::ios::binary) << json;
    const std::string cmd = "python3 -c 'import json,sys; d=json.loads(open(sys.argv[1]).read()); "
                            "[print(k+\"=\"+repr(v)) for k,v in d.items()]' " +
                            in.string();
    std::map<std::string, std::string> out;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return out;
    char line[512];
    while (std::fgets(line, sizeof line, p)) {
      std::string l(line);
      if (!l.empty() && l.back() == '\n') l.pop_back();
      const size_t eq = l.find('=');
      if (eq != std::string::npos) out[l.substr(0, eq)] = l.substr(eq + 1);
    }
    EXPECT_EQ(::pclose(p), 0) << json;
    return out;
  }
};

TEST_F(FeedTest, TextLinesAndJsonCarryTheSameKeysInOrder) {
  const FeedFigures f = Sample();
  const std::string text = FeedText(f);
  EXPECT_EQ(text,
            "utc 2024-03-17T19:00:05Z\n"
            "target Moon\n"
            "az_deg 123.46\n"
            "el_deg 45.68\n"
            "dx_az_deg -\n"
            "dx_el_deg -\n"
            "frequency_hz 10368000000\n"
            "echo_doppler_hz -12345.7\n"
            "dx_doppler_hz -\n"
            "spread_hz 190.3\n"
            "dx_spread_hz -\n"
            "echo_delay_s 2.512\n"
            "dx_delay_s -\n"
            "degradation_db 1.23\n"
            "following yes\n");
  const std::string json = FeedJson(f);
  ASSERT_EQ(json.back(), '\n');
  EXPECT_EQ(json.find('\n'), json.size() - 1) << "one line";
  const auto d = ParsedByPython(json);
  EXPECT_EQ(d.at("utc"), "'2024-03-17T19:00:05Z'");
  EXPECT_EQ(d.at("az_deg"), "123.46");
  EXPECT_EQ(d.at("dx_az_deg"), "None");
  EXPECT_EQ(d.at("echo_delay_s"), "2.512");
  EXPECT_EQ(d.at("following"), "True");
  // Every text key is a JSON key.
  std::istringstream lines(text);
  std::string line;
  size_t keys = 0;
  while (std::getline(lines, line)) {
    ++keys;
    EXPECT_TRUE(d.count(line.substr(0, line.find(' ')))) << line;
  }
  EXPECT_EQ(keys, d.size());
}

TEST_F(FeedTest, AnOddTargetNameStaysOneLineAndValidJson) {
  FeedFigures f = Sample();
  f.target = "3C \"274\"\\\nVirgo A";
  f.spreadHz = std::numeric_limits<double>::quiet_NaN();
  const std::string text = FeedText(f);
  EXPECT_NE(text.find("target 3C \"274\"\\ Virgo A\n"), std::string::npos) << text;
  EXPECT_NE(text.find("spread_hz -\n"), std::string::npos);
  const auto d = ParsedByPython(FeedJson(f));
  EXPECT_EQ(d.at("target"), "'3C \"274\"\\\\\\nVirgo A'");
  EXPECT_EQ(d.at("spread_hz"), "None");
}

TEST_F(FeedTest, TheFileIsReplacedWholeWhileAReaderReadsIt) {
  const fs::path file = dir / "moon.txt";
  // Two versions of very different lengths: a half-written file would show
  // as neither.
  FeedFigures small = Sample(), large = Sample();
  large.target = std::string(20000, 'x');
  const std::string a = FeedText(small), b = FeedText(large);
  std::string why;
  ASSERT_TRUE(WriteFileAtomic(file.string(), a, Flush::No, why)) << why;
  std::atomic<bool> stop = false;
  std::thread writer([&] {
    for (int i = 0; i < 2000; ++i) WriteFileAtomic(file.string(), i % 2 ? a : b, Flush::No, why);
    stop = true;
  });
  int reads = 0, bad = 0;
  while (!stop) {
    const std::string seen = Read(file);
    ++reads;
    if (seen != a && seen != b) ++bad;
  }
  writer.join();
  EXPECT_GT(reads, 10);
  EXPECT_EQ(bad, 0);
  // Nothing left beside it.
  int entries = 0;
  for (const auto& e : fs::directory_iterator(dir)) entries += e.path() != file;
  EXPECT_EQ(entries, 0);
}

TEST_F(FeedTest, OnceASecondToTheFileAndTheLoopbackListener) {
  LoopbackListener listener;
  ASSERT_TRUE(listener.ok());

  FeedConfig cfg;
  cfg.file = (dir / "moon.txt").string();
  cfg.udp = Endpoint{"127.0.0.1", listener.port()};
  std::vector<std::string> reports;
  Feed feed(cfg, [&](const std::string& r) { reports.push_back(r); });
  ASSERT_TRUE(feed.Active());
  const char* seconds[] = {"2024-03-17T19:00:05Z", "2024-03-17T19:00:06Z", "2024-03-17T19:00:07Z"};
  for (int i = 0; i < 3; ++i) {
    FeedFigures f = Sample();
    f.utc = seconds[i];
    EXPECT_TRUE(feed.Due(100 + i));
    feed.Publish(100 + i, f);
    EXPECT_FALSE(feed.Due(100 + i));
    feed.Publish(100 + i, f);  // the same second again: nothing more goes out
    EXPECT_EQ(Read(cfg.file), FeedText(f));
  }
  EXPECT_TRUE(reports.empty());

  const std::vector<std::string> got = listener.Received();
  ASSERT_EQ(got.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const auto d = ParsedByPython(got[static_cast<size_t>(i)]);
    EXPECT_EQ(d.at("utc"), "'" + std::string(seconds[i]) + "'");
    EXPECT_EQ(d.at("spread_hz"), "190.3");
  }
}

TEST_F(FeedTest, AnUnwritableFileAndABadAddressAreToldOnceAndTheRestGoesOn) {
  LoopbackListener listener;
  ASSERT_TRUE(listener.ok());
  struct Case {
    const char* what;
    FeedConfig cfg;
    size_t reports;    // told once, whatever the number of seconds
    bool fileWritten;  // the other part went on
  };
  const std::string good = (dir / "moon.txt").string();
  const Case cases[] = {
      {"no such folder", {(dir / "none" / "moon.txt").string(), Endpoint{"127.0.0.1", listener.port()}}, 1, false},
      {"an address that is not found", {good, Endpoint{"fe80::1%nosuchif", 7300}}, 1, true},
      {"broadcast, which is not allowed", {good, Endpoint{"255.255.255.255", 7300}}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(good);
    std::vector<std::string> reports;
    Feed feed(c.cfg, [&](const std::string& r) { reports.push_back(r); });
    for (int s = 0; s < 5; ++s) feed.Publish(s, Sample());
    EXPECT_EQ(reports.size(), c.reports);
    EXPECT_EQ(fs::exists(good), c.fileWritten);
    for (const std::string& r : reports) EXPECT_LT(r.size(), 160u) << r;
  }
  // The datagrams of the first case still arrived.
  EXPECT_EQ(listener.Received().size(), 5u);
}

TEST_F(FeedTest, SettingsFromTheConfigFile) {
  struct Case {
    const char* file;
    const char* udp;
    bool haveFile, haveUdp;
    size_t reports;
  };
  const Case cases[] = {
      {"", "", false, false, 0},
      {"moon.txt", "127.0.0.1:7300", true, true, 0},
      {"off", "off", false, false, 0},
      {"|nc host 7300", "localhost", false, false, 2},
      {"moon.txt", "[::1]:7300", true, true, 0},
      {"moon.txt", "host:0", true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " / " + c.udp);
    std::vector<std::string> reports;
    const FeedConfig cfg = ReadFeedConfig(
        [&](const std::string& key) { return std::string(key == "feed_file" ? c.file : key == "feed_udp" ? c.udp : ""); },
        reports);
    EXPECT_EQ(!cfg.file.empty(), c.haveFile);
    EXPECT_EQ(cfg.udp.has_value(), c.haveUdp);
    EXPECT_EQ(reports.size(), c.reports);
  }
  // The program's settings reader knows both keys.
  const fs::path path = dir / "SELVCORE.CFG";
  std::ofstream(path) << "feed_file = /tmp/moon.txt\nfeed_udp = 127.0.0.1:7300\n";
  EXPECT_TRUE(LoadConfig(path.string()).empty());
  std::vector<std::string> reports;
  const FeedConfig cfg = LoadFeedConfig(reports);
  EXPECT_EQ(cfg.file, "/tmp/moon.txt");
  ASSERT_TRUE(cfg.udp);
  EXPECT_EQ(cfg.udp->port, 7300);
  LoadConfig((dir / "none.cfg").string());
}

}  // namespace
