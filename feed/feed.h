#pragma once
// The feed while the track screen or `follow` runs: the figures of each
// second of the clock to the file and to the listener. A fault (a file that
// cannot be written, an address that cannot be reached) is told once, when
// it starts; the feed and the track go on, and a part that works again
// simply carries on.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "feed/feed_config.h"
#include "feed/feed_record.h"
#include "feed/feed_udp.h"

class Feed {
 public:
  using Report = std::function<void(const std::string&)>;
  // Opens the datagram socket (an address name is looked up here, once).
  Feed(const FeedConfig& cfg, Report report);

  // A file or a listener is set.
  bool Active() const { return cfg_.Any(); }
  // The figures of this second (whole seconds of the program's clock) are
  // still to go: the caller works them out only then.
  bool Due(int64_t second) const { return Active() && second != last_; }
  // Writes and sends them, once for each second.
  void Publish(int64_t second, const FeedFigures& figures);

 private:
  void Fault(bool& failing, bool ok, const std::string& what);

  FeedConfig cfg_;
  Report report_;
  std::unique_ptr<UdpSender> udp_;
  int64_t last_ = std::numeric_limits<int64_t>::min();
  bool fileFailing_ = false, udpFailing_ = false;
};
