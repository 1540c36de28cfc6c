#include "feed/feed_config.h"

#include "config/config.h"

FeedConfig ReadFeedConfig(const FeedLookup& lookup, std::vector<std::string>& reports) {
  FeedConfig cfg;
  auto bad = [&](const char* key, const std::string& value, const char* why) {
    reports.push_back("SELVCORE.CFG: " + std::string(key) + " = " + value + ": " + why + ", feed part left off");
  };
  const std::string file = lookup("feed_file");
  if (!file.empty() && file != "off") {
    // A file name only: the feed never runs a command.
    if (file.front() == '|') {
      bad("feed_file", file, "must name a file, not a command");
    } else {
      cfg.file = file;
    }
  }
  const std::string udp = lookup("feed_udp");
  if (!udp.empty() && udp != "off") {
    cfg.udp = ParseEndpoint(udp);
    if (!cfg.udp) bad("feed_udp", udp, "not HOST:PORT");
  }
  return cfg;
}

FeedConfig LoadFeedConfig(std::vector<std::string>& reports) {
  return ReadFeedConfig([](const std::string& key) { return ConfigValue(key, ""); }, reports);
}
