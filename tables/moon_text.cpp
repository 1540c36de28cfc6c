#include "tables/moon_text.h"

#include "console/format.h"
#include "shared/state.h"
#include "tables/model_note.h"
#include "tables/row_fields.h"

namespace {

std::string SkyText(const MoonRow& r) {
  switch (r.sun) {
    case SunBeside::InBeam: return " Sun";
    case SunBeside::Eclipse: return " Ecl";
    case SunBeside::None: break;
  }
  return SkyTemperatureText(r.skyK).substr(0, kSkyWidth);
}

}  // namespace

MoonTexts MoonRowTexts(const MoonRow& r) {
  const auto& s = state;
  const bool noZone = s.InvalidHMTime;
  MoonTexts t;
  t.utc = s.GMT_TIME.view();
  t.zone = ZoneLetter(noZone, s.LSST);
  t.local = LocalTimeText(noZone, s.LOCAL_TIME.view());
  t.az = DegreesField(r.moon.az, 6, 2);
  t.el = DegreesField(r.moon.el, 5, 2);
  t.dec = DegreesField(r.moon.dec, 6, 2);
  t.gha = DegreesField(r.moon.gha, 6, 2);
  t.sky = SkyText(r);
  t.eclipse = r.sun == SunBeside::Eclipse;
  t.doppler = DopplerField(r.moon.echoHz);
  t.pathLoss = FmtReal(r.pathLoss, 4, 2);
  t.sunUp = r.sunUp;
  if (r.sunUp) {
    t.sunAz = DegreesField(r.sunAz, 6, 2);
    t.sunEl = DegreesField(r.sunEl, 5, 2);
  }
  return t;
}

std::string MoonPrintedLine(const MoonTexts& t) {
  std::string line;
  line.reserve(80);
  AddField(line, t.utc);
  AddLocalTime(line, t.zone, t.local);
  AddFields(line, {t.az, t.el, t.dec, t.gha, t.sky, t.doppler, t.pathLoss});
  line += " | ";
  if (t.sunUp) {
    line += t.sunAz;
    AddField(line, t.sunEl);
  }
  return line;
}

std::vector<std::string> MoonPrintedHeading() {
  const auto& s = state;
  const std::string rule(70, '=');
  std::vector<std::string> h;
  h.push_back(rule);
  h.push_back(Cat({"MOON LOCATION    ", s.TIME, " Time   Location ", s.CALL, "     ", s.QTH}));
  h.push_back(Cat({"UTC ", DayText(), "       Beam Width ", FmtReal(s.BW, 0, 1), std::string_view(&kDegreeSign, 1), "  ",
                   HomeLatitudeText(), "   ", HomeLongitudeText()}));
  AddModelLine(h, 0);
  h.push_back("=============== Moon ======================================== Sun ====");
  h.push_back("  UTC Local   AZ     EL   DEC    GHA     TK HM-HM   dB  |  AZ    EL ");
  h.push_back(rule);
  return h;
}
