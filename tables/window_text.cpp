#include "tables/window_text.h"

#include "astro/sky.h"
#include "console/format.h"
#include "shared/state.h"
#include "tables/model_note.h"
#include "tables/row_fields.h"

WindowTexts WindowRowTexts(const WindowRow& r) {
  const auto& s = state;
  const bool noZone = s.InvalidHMTime;
  const bool dxNoZone = DXTimeUnknown();
  WindowTexts t;
  t.utc = s.GMT_TIME.view();
  t.zone = ZoneLetter(noZone, s.LSST);
  t.local = LocalTimeText(noZone, s.LOCAL_TIME.view());
  t.az = DegreesField(r.moon.az, 5, 1);
  t.el = DegreesField(r.moon.el, 4, 1);
  t.dec = DegreesField(r.moon.dec, 5, 1);
  t.gha = DegreesField(r.moon.gha, 5, 1);
  t.doppler = DopplerField(r.moon.echoHz);
  t.dxZone = ZoneLetter(dxNoZone, s.DXLST);
  t.dxLocal = LocalTimeText(dxNoZone, s.DXLOCAL_TIME.view());
  t.dxAz = DegreesField(r.moon.dxAz, 5, 1);
  t.dxEl = DegreesField(r.moon.dxEl, 4, 1);
  t.dxDoppler = DopplerField(r.moon.dxHz);
  t.polarisation = FmtReal(r.polarisation, 3, 0);
  t.pathLoss = FmtReal(r.pathLoss, 4, 1);
  t.sky = SkyTemperatureText(r.skyK).substr(0, kSkyWidth);
  return t;
}

std::string WindowPrintedLine(const WindowTexts& t) {
  std::string line;
  line.reserve(80);
  line += t.utc;
  AddLocalTime(line, t.zone, t.local);
  AddFields(line, {t.az, t.el, t.dec, t.gha, t.doppler});
  AddLocalTime(line, t.dxZone, t.dxLocal);
  AddFields(line, {t.dxAz, t.dxEl, t.dxDoppler, t.polarisation, t.pathLoss, t.sky});
  line += ' ';
  return line;
}

std::vector<std::string> WindowPrintedHeading() {
  const auto& s = state;
  const std::string rule(76, '=');
  std::vector<std::string> h;
  h.push_back(rule);
  h.push_back(Cat({"          COMMON MOON WINDOW for UTC ", DayText()}));
  AddModelLine(h, 10);
  h.push_back(rule);
  h.push_back(Cat({"HOME STATION    ", s.TIME, " Time              DX STATION"}));
  h.push_back(Cat({" ", s.CALL, std::string(9, ' '), s.QTH, std::string(12, ' '), s.DXCALL, std::string(10, ' '),
                   s.DXQTH}));
  h.push_back(Cat({" ", HomeLatitudeText(), std::string(4, ' '), HomeLongitudeText(), std::string(15, ' '),
                   DXLatitudeText(), std::string(5, ' '), DXLongitudeText()}));
  h.push_back(rule);
  const std::string columns = " UTC Local  AZ    EL   DEC   GHA  HM-HM Local   AZ   EL  HM-DX POL  dB  T";
  h.push_back(columns + kDegreeSign + "K");
  h.push_back(rule);
  return h;
}
