#include "feed/feed.h"

#include <utility>

#include "core/atomic_file.h"

Feed::Feed(const FeedConfig& cfg, Report report) : cfg_(cfg), report_(std::move(report)) {
  if (!cfg_.udp) return;
  udp_ = std::make_unique<UdpSender>(*cfg_.udp);
  if (!udp_->Ready()) {
    // Told once; the file part of the feed goes on without it.
    if (report_) report_("feed_udp " + cfg_.udp->host + ":" + std::to_string(cfg_.udp->port) + ": " + udp_->Why());
    udp_.reset();
  }
}

void Feed::Fault(bool& failing, bool ok, const std::string& what) {
  if (!ok && !failing && report_) report_(what);
  failing = !ok;
}

void Feed::Publish(int64_t second, const FeedFigures& figures) {
  if (!Due(second)) return;
  last_ = second;
  if (!cfg_.file.empty()) {
    // Replaced whole: a reader opening it at any moment finds the last complete
    // version. Rewritten every second, so not flushed to disk.
    std::string why;
    const bool ok = WriteFileAtomic(cfg_.file, FeedText(figures), Flush::No, why);
    Fault(fileFailing_, ok, "feed_file " + cfg_.file + ": cannot be written (" + why + ")");
  }
  if (udp_) {
    const bool ok = udp_->Send(FeedJson(figures));
    Fault(udpFailing_, ok,
          "feed_udp " + cfg_.udp->host + ":" + std::to_string(cfg_.udp->port) + ": cannot be sent (" + udp_->Why() +
              ")");
  }
}
