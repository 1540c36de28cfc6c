#pragma once
// The figures of one second as other programs read them: the text file's
// "key value" lines and the datagram's JSON object carry the same keys in
// the same order. The keys are a stable interface: a key never changes its
// meaning; new keys may be added.
#include <optional>
#include <string>

struct FeedFigures {
  std::string utc;     // "2024-03-17T19:00:05Z"
  std::string target;  // "Moon", "Sun" or the source's name (UTF-8)
  // Degrees: where the home station points, and the DX station's Moon.
  std::optional<double> az, el, dxAz, dxEl;
  std::optional<double> frequencyHz;                   // the band in use
  std::optional<double> echoDopplerHz, dxDopplerHz;    // at that frequency
  std::optional<double> spreadHz, dxSpreadHz;          // libration spread
  std::optional<double> echoDelayS, dxDelayS;          // seconds
  std::optional<double> degradationDb;                 // against the best conditions
  bool following = false;  // station control follows the target
};

// One "key value" line per figure, "-" for a figure that does not apply.
std::string FeedText(const FeedFigures& f);
// One JSON object on one line (with its line end), null for such a figure.
std::string FeedJson(const FeedFigures& f);

// "2024-03-17T19:00:05Z".
std::string IsoUtcText(int year, int month, int day, int hour, int minute, int second);
