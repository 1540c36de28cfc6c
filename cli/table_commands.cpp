// moon, windows and sun: the planning tables' rows, as the printer writes
// them (text) or with every figure at full precision (CSV, JSON).
#include <string>
#include <vector>

#include "astro/angles.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/moon_figures.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/table_stream.h"
#include "cli/working_files.h"
#include "console/cp437.h"
#include "planner/conditions.h"
#include "shared/state.h"
#include "tables/report.h"
#include "tables/table_specs.h"

namespace {

void PrintToOutput(std::string_view line) { StandardOutput().Line(Cp437ToUtf8(line)); }

// The printer's own lines: each day's heading, then its rows.
class PrinterRows : public TableRows {
 public:
  explicit PrinterRows(const TableSpec& t) : t_(t) {}
  bool Day() override {
    if (!first_) StandardOutput().Line("");
    first_ = false;
    t_.printHeading();
    return !StandardOutput().Closed();
  }
  bool Row() override {
    if (t_.rowTexts) t_.rowTexts();
    t_.printRow();
    return !StandardOutput().Closed();
  }

 private:
  const TableSpec& t_;
  bool first_ = true;
};

// The printer is the output while the table runs.
void RunPrinted(const TableSpec& t, const TableRange& range) {
  auto& s = state;
  const auto pp = s.PP;
  s.PP = 1;
  SetPrinterSink(PrintToOutput);
  PrinterRows rows(t);
  StreamTable(t, range, rows);
  SetPrinterSink(nullptr);
  s.PP = pp;
}

Value LocalTime(const UtcDateTime& utc, bool unknown, int offsetMinutes) {
  return unknown ? rec::Missing() : rec::Text(IsoLocal(utc, offsetMinutes));
}

double Deg(double radians) { return radians * state.RD; }
double RaHours(double radians) { return radians / state.TP * 24; }

// The Sun in the beam beside the Moon, or in front of it.
Value SkyNote(std::string_view skt) {
  if (skt == " Sun") return rec::Text("sun");
  if (skt == " Ecl") return rec::Text("eclipse");
  return rec::Missing();
}

// The echo's spread and delay and the degradation of a row, after every
// figure the table had and before where they come from: the DX path's only
// with a DX station.
void AddEchoFigures(Record& r, const TargetFigures& f, double skyK) {
  const bool dx = f.haveDx && f.echo && f.echo->haveDx;
  r.push_back({"spread_hz", f.echo ? rec::Spread(f.echo->spreadHz) : rec::Missing()});
  r.push_back({"dx_spread_hz", dx ? rec::Spread(f.echo->dxSpreadHz) : rec::Missing()});
  r.push_back({"echo_delay_s", f.echo ? rec::Seconds(f.echo->delayS) : rec::Missing()});
  r.push_back({"dx_delay_s", dx ? rec::Seconds(f.echo->dxDelayS) : rec::Missing()});
  r.push_back({"degradation_db", rec::Decibels(DegradationDb(f.ro, skyK))});
}

void AddDxFigures(Record& r, const TargetFigures& f) {
  const bool dx = f.haveDx;
  r.push_back({"dx_az_deg", dx ? rec::Degrees(Deg(f.dxAz)) : rec::Missing()});
  r.push_back({"dx_el_deg", dx ? rec::Degrees(Deg(f.dxEl)) : rec::Missing()});
  r.push_back({"dx_doppler_hz", dx ? rec::Hertz(f.dxHz) : rec::Missing()});
  r.push_back({"pol_offset_deg", dx ? rec::Degrees(f.polOffset) : rec::Missing()});
  r.push_back({"dx_range_rate_mps", dx ? rec::MetresPerSecond(f.dxRangeRate) : rec::Missing()});
}

class MoonRecords : public TableRows {
 public:
  MoonRecords(Format f, const NamedStation& home, const NamedStation* dx)
      : writer_(StandardOutput(), f), haveDx_(dx != nullptr), home_(home), dx_(dx) {}
  bool Day() override { return !StandardOutput().Closed(); }
  bool Row() override {
    auto& s = state;
    const UtcDateTime utc = RowMoment();
    const double echoHz = s.DV;
    r_.clear();
    r_.push_back({"utc", rec::Text(IsoUtc(utc))});
    r_.push_back({"local_time", LocalTime(utc, s.InvalidHMTime, HomeOffsetMinutes())});
    r_.push_back({"az_deg", rec::Degrees(Deg(s.MAZ))});
    r_.push_back({"el_deg", rec::Degrees(Deg(s.MEL))});
    r_.push_back({"dec_deg", rec::Degrees(Deg(s.MDC))});
    r_.push_back({"gha_deg", rec::Degrees(Deg(s.MGH))});
    r_.push_back({"ra_h", rec::Hours(RaHours(s.MRA))});
    r_.push_back({"echo_doppler_hz", rec::Hertz(echoHz)});
    r_.push_back({"path_loss_db", rec::Decibels(s.DB)});
    r_.push_back({"sun_az_deg", rec::Degrees(Deg(s.SAZ))});
    r_.push_back({"sun_el_deg", rec::Degrees(Deg(s.SEL))});
    Sky_Texts();
    r_.push_back({"sky_temp_k", rec::Kelvin(s.KT)});
    r_.push_back({"sky_note", SkyNote(s.SKT.view())});
    const TargetFigures more = MoonAtTableMoment(haveDx_, true);
    r_.push_back({"range_km", rec::Kilometres(more.rangeKm)});
    r_.push_back({"range_rate_mps", rec::MetresPerSecond(more.rangeRate)});
    AddDxFigures(r_, more);
    AddEchoFigures(r_, more, s.KT);
    AddSources(r_, home_, dx_);
    AddModel(r_);
    writer_.Write(r_);
    return !StandardOutput().Closed();
  }

 private:
  static void Sky_Texts() { MoonTable().rowTexts(); }
  RecordWriter writer_;
  bool haveDx_;
  const NamedStation& home_;
  const NamedStation* dx_;
  Record r_;
};

class WindowRecords : public TableRows {
 public:
  WindowRecords(Format f, const NamedStation& home) : writer_(StandardOutput(), f), home_(home) {}
  void Station(const NamedStation& dx) { dx_ = &dx; }
  bool Day() override { return !StandardOutput().Closed(); }
  bool Row() override {
    auto& s = state;
    const UtcDateTime utc = RowMoment();
    const bool dxUnknown = s.InvalidDXTime || s.DXQTH == "Grid Square";
    r_.clear();
    r_.push_back({"dx", rec::Text(dx_->label)});
    r_.push_back({"utc", rec::Text(IsoUtc(utc))});
    r_.push_back({"local_time", LocalTime(utc, s.InvalidHMTime, HomeOffsetMinutes())});
    r_.push_back({"az_deg", rec::Degrees(Deg(s.HMAZ))});
    r_.push_back({"el_deg", rec::Degrees(Deg(s.HMEL))});
    r_.push_back({"dec_deg", rec::Degrees(Deg(s.MDC))});
    r_.push_back({"gha_deg", rec::Degrees(Deg(s.MGH))});
    r_.push_back({"ra_h", rec::Hours(RaHours(s.MRA))});
    r_.push_back({"echo_doppler_hz", rec::Hertz(s.D1)});
    r_.push_back({"dx_local_time", LocalTime(utc, dxUnknown, DxOffsetMinutes())});
    r_.push_back({"dx_az_deg", rec::Degrees(Deg(s.DXAZ))});
    r_.push_back({"dx_el_deg", rec::Degrees(Deg(s.DXEL))});
    r_.push_back({"dx_doppler_hz", rec::Hertz(s.D2)});
    r_.push_back({"pol_offset_deg", rec::Degrees(FoldedOffsetDegrees(s.PO))});
    r_.push_back({"path_loss_db", rec::Decibels(s.DB)});
    CommonWindowsTable().rowTexts();
    const double sky = s.KT;
    const TargetFigures more = MoonAtTableMoment(true, true);
    r_.push_back({"range_km", rec::Kilometres(more.rangeKm)});
    r_.push_back({"range_rate_mps", rec::MetresPerSecond(more.rangeRate)});
    r_.push_back({"dx_range_rate_mps", rec::MetresPerSecond(more.dxRangeRate)});
    r_.push_back({"sky_temp_k", rec::Kelvin(sky)});
    AddEchoFigures(r_, more, sky);
    AddSources(r_, home_, dx_);
    AddModel(r_);
    writer_.Write(r_);
    return !StandardOutput().Closed();
  }

 private:
  RecordWriter writer_;
  const NamedStation& home_;
  const NamedStation* dx_ = nullptr;
  Record r_;
};

class SunRecords : public TableRows {
 public:
  SunRecords(Format f, const NamedStation& home) : writer_(StandardOutput(), f), home_(home) {}
  bool Day() override { return !StandardOutput().Closed(); }
  bool Row() override {
    auto& s = state;
    const UtcDateTime utc = RowMoment();
    // The table leaves the Moon's columns empty while it is down.
    const bool moonUp = !(FNA(s.MEL) < 0);
    auto moon = [&](Value v) { return moonUp ? v : rec::Missing(); };
    r_.clear();
    r_.push_back({"utc", rec::Text(IsoUtc(utc))});
    r_.push_back({"local_time", LocalTime(utc, s.InvalidHMTime, HomeOffsetMinutes())});
    r_.push_back({"az_deg", rec::Degrees(Deg(s.SAZ))});
    r_.push_back({"el_deg", rec::Degrees(Deg(s.SEL))});
    r_.push_back({"ra_h", rec::Hours(RaHours(s.SRA))});
    r_.push_back({"dec_deg", rec::Degrees(Deg(s.SDC))});
    r_.push_back({"gha_deg", rec::Degrees(Deg(s.SGH))});
    r_.push_back({"moon_az_deg", moon(rec::Degrees(Deg(s.MAZ)))});
    r_.push_back({"moon_el_deg", moon(rec::Degrees(Deg(s.MEL)))});
    r_.push_back({"moon_ra_h", moon(rec::Hours(RaHours(s.MRA)))});
    r_.push_back({"moon_dec_deg", moon(rec::Degrees(Deg(s.MDC)))});
    r_.push_back({"moon_gha_deg", moon(rec::Degrees(Deg(s.MGH)))});
    r_.push_back({"home_source", rec::Text(home_.source)});
    AddModel(r_);
    writer_.Write(r_);
    return !StandardOutput().Closed();
  }

 private:
  RecordWriter writer_;
  const NamedStation& home_;
  Record r_;
};

struct TablePlan {
  Format format = Format::Text;
  TableRange range;
  NamedStation home;
  std::vector<NamedStation> dx;
};

Outcome PrepareTable(const Invocation& inv, bool needSky, TablePlan& plan) {
  if (auto f = PrepareCalculation(inv, plan.home)) return f;
  if (needSky)
    if (auto f = LoadSkyTable()) return f;
  if (auto f = ReadFormat(inv, plan.format)) return f;
  if (auto f = ReadDxStations(inv, plan.dx)) return f;
  return ReadRange(inv, plan.range);
}

// A text output names its model in a comment line of its own.
void StartText() { StandardOutput().Line(ModelComment()); }

}  // namespace

Outcome RunMoon(const Invocation& inv) {
  TablePlan plan;
  if (auto f = PrepareTable(inv, true, plan)) return f;
  if (!plan.dx.empty()) UseAsDX(plan.dx.front());
  if (plan.format == Format::Text) {
    StartText();
    RunPrinted(MoonTable(), plan.range);
  } else {
    MoonRecords rows(plan.format, plan.home, plan.dx.empty() ? nullptr : &plan.dx.front());
    StreamTable(MoonTable(), plan.range, rows);
  }
  return std::nullopt;
}

Outcome RunWindows(const Invocation& inv) {
  TablePlan plan;
  if (auto f = PrepareTable(inv, true, plan)) return f;
  if (plan.dx.empty()) return UsageFailure("windows needs at least one --dx STATION");
  WindowRecords records(plan.format, plan.home);
  if (plan.format == Format::Text) StartText();
  for (const NamedStation& dx : plan.dx) {
    UseAsDX(dx);
    if (plan.format == Format::Text) {
      RunPrinted(CommonWindowsTable(), plan.range);
      if (&dx != &plan.dx.back()) StandardOutput().Line("");
    } else {
      records.Station(dx);
      StreamTable(CommonWindowsTable(), plan.range, records);
    }
    if (StandardOutput().Closed()) break;
  }
  return std::nullopt;
}

Outcome RunSun(const Invocation& inv) {
  TablePlan plan;
  if (auto f = PrepareTable(inv, false, plan)) return f;
  if (plan.format == Format::Text) {
    StartText();
    RunPrinted(SunTable(), plan.range);
  } else {
    SunRecords rows(plan.format, plan.home);
    StreamTable(SunTable(), plan.range, rows);
  }
  return std::nullopt;
}
