#pragma once
// Where the live figures go for other programs, from SELVCORE.CFG: a text
// file replaced once a second (feed_file = FILE) and UDP datagrams to a
// listener (feed_udp = HOST:PORT). Both are off unless named.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "station/endpoint.h"

struct FeedConfig {
  std::string file;             // empty: no file
  std::optional<Endpoint> udp;  // none: no datagrams
  bool Any() const { return !file.empty() || udp.has_value(); }
};

// Reads the settings through the lookup (key -> value, empty when absent);
// a value that cannot be used is reported and that part of the feed stays off.
using FeedLookup = std::function<std::string(const std::string& key)>;
FeedConfig ReadFeedConfig(const FeedLookup& lookup, std::vector<std::string>& reports);

// The settings of the loaded SELVCORE.CFG.
FeedConfig LoadFeedConfig(std::vector<std::string>& reports);
