#include "tables/sun_text.h"

#include <algorithm>

#include "console/format.h"
#include "shared/state.h"
#include "tables/model_note.h"
#include "tables/row_fields.h"

namespace {

// The Moon's columns hold five characters, in degrees with one decimal.
constexpr size_t kMoonWidth = 5;

std::string RightIn(std::string text, size_t width) {
  text.resize(std::min(text.size(), kMoonWidth));
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string MoonDegrees(double radians, size_t width) { return RightIn(DegreesField(radians, 0, 1), width); }

}  // namespace

SunTexts SunRowTexts(const SunRow& r) {
  const auto& s = state;
  SunTexts t;
  t.utc = s.GMT_TIME.view();
  t.zone = s.LSST;
  t.local = s.LOCAL_TIME.view();
  t.az = DegreesField(r.az, 5, 1);
  t.el = DegreesField(r.el, 4, 1);
  t.ra = DegreesField(r.ra, 5, 1);
  t.dec = DegreesField(r.dec, 5, 1);
  t.gha = DegreesField(r.gha, 5, 1);
  if (!r.moonUp) {
    t.moonAz = t.moonRa = t.moonDec = t.moonGha = std::string(kMoonWidth, ' ');
    t.moonEl = std::string(kMoonWidth - 1, ' ');
    return t;
  }
  t.moonAz = MoonDegrees(r.moon.az, 5);
  t.moonEl = MoonDegrees(r.moon.el, 4);
  t.moonRa = MoonDegrees(r.moon.ra, 5);
  t.moonDec = MoonDegrees(r.moon.dec, 5);
  t.moonGha = MoonDegrees(r.moon.gha, 5);
  return t;
}

std::string SunPrintedLine(const SunTexts& t) {
  std::string line;
  line.reserve(80);
  line += t.utc;
  AddLocalTime(line, t.zone, t.local);
  AddFields(line, {t.az, t.el, t.ra, t.dec, t.gha, t.moonAz, t.moonEl, t.moonRa, t.moonDec, t.moonGha});
  return line;
}

std::vector<std::string> SunPrintedHeading() {
  const auto& s = state;
  const std::string rule = "===================================================================";
  std::vector<std::string> h;
  h.push_back(rule);
  h.push_back(Cat({" SUN and MOON for UTC ", DayText()}));
  AddModelLine(h, 1);
  h.push_back(rule);
  h.push_back(Cat({" HOME STATION", std::string(32, ' '), s.TIME, "  Time"}));
  h.push_back(Cat({" ", s.CALL, std::string(8, ' '), s.QTH}));
  h.push_back(Cat({" ", HomeLatitudeText(), "   ", HomeLongitudeText()}));
  h.push_back("===================== Sun ======================= Moon ============");
  h.push_back(" UTC Local   AZ   EL    RA   DEC   GHA    AZ   EL   RA    DEC   GHA");
  h.push_back(rule);
  return h;
}
