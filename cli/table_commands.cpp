// moon, windows and sun: the planning tables' rows, as the printer writes
// them (text) or with every figure at full precision (CSV, JSON). Both forms
// are made from the tables' own row records.
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/moon_figures.h"
#include "cli/output.h"
#include "cli/provenance.h"
#include "cli/records.h"
#include "cli/sky_columns.h"
#include "cli/sky_options.h"
#include "cli/table_stream.h"
#include "cli/working_files.h"
#include "console/cp437.h"
#include "planner/conditions.h"
#include "shared/state.h"
#include "tables/moon_text.h"
#include "tables/row_fields.h"
#include "tables/sun_text.h"
#include "tables/window_text.h"

namespace {

// How a table is worked out and printed.
template <typename Row, typename Texts>
struct TableForm {
  std::optional<Row> (*rowAt)(const UtcMoment&, const TableStations&, const TableSettings&, TableSweep*);
  Texts (*texts)(const Row&);
  std::string (*line)(const Texts&);
  std::vector<std::string> (*heading)();
};

constexpr TableForm<MoonRow, MoonTexts> kMoonForm{MoonRowAt, MoonRowTexts, MoonPrintedLine, MoonPrintedHeading};
constexpr TableForm<WindowRow, WindowTexts> kWindowForm{WindowRowAt, WindowRowTexts, WindowPrintedLine,
                                                        WindowPrintedHeading};
constexpr TableForm<SunRow, SunTexts> kSunForm{SunRowAt, SunRowTexts, SunPrintedLine, SunPrintedHeading};

void PrintedLine(std::string_view line) { StandardOutput().Line(Cp437ToUtf8(line)); }

// The printer's own lines: each day's heading, then its rows; a blank line
// between days.
template <typename Row, typename Texts>
class PrintedRows : public TableSteps {
 public:
  PrintedRows(const TableForm<Row, Texts>& form, const TableStations& st)
      : form_(form), stations_(st), settings_(TableSettingsNow()) {}
  bool Day() override {
    if (!first_) StandardOutput().Line("");
    first_ = false;
    for (const std::string& line : form_.heading()) PrintedLine(line);
    return !StandardOutput().Closed();
  }
  bool Step(const UtcMoment& at) override {
    const std::optional<Row> row = form_.rowAt(at, stations_, settings_, &sweep_);
    if (!row) return true;
    MakeRowTimeTexts();
    PrintedLine(form_.line(form_.texts(*row)));
    return !StandardOutput().Closed();
  }

 private:
  const TableForm<Row, Texts>& form_;
  TableStations stations_;
  TableSettings settings_;
  TableSweep sweep_;
  bool first_ = true;
};

template <typename Row, typename Texts>
void RunPrinted(const TableForm<Row, Texts>& form, const TableRange& range, bool withDx) {
  PrintedRows<Row, Texts> rows(form, TableStationsNow(withDx));
  StreamRange(range, rows);
}

Value LocalTime(const UtcDateTime& utc, bool unknown, int offsetMinutes) {
  return unknown ? rec::Missing() : rec::Text(IsoLocal(utc, offsetMinutes));
}

double Deg(double radians) { return radians * state.RD; }
double RaHours(double radians) { return radians / state.TP * 24; }

// The Sun in the beam beside the Moon, or in front of it.
Value SkyNote(SunBeside sun) {
  switch (sun) {
    case SunBeside::InBeam: return rec::Text("sun");
    case SunBeside::Eclipse: return rec::Text("eclipse");
    case SunBeside::None: break;
  }
  return rec::Missing();
}

// The rows of a table as records: each table's fields from its row record.
template <typename Row>
class RecordRows : public TableSteps {
 public:
  RecordRows(Format f, const TableStations& st, bool withEcho = false)
      : writer_(StandardOutput(), f), stations_(st), settings_(TableSettingsNow()) {
    settings_.withEcho = withEcho;
  }
  bool Day() override { return !StandardOutput().Closed(); }
  bool Step(const UtcMoment& at) override {
    const std::optional<Row> row = RowAt(at);
    if (!row) return true;
    filled_ = 0;
    Fill(RowMoment(at), *row);
    r_.resize(filled_);
    AddProvenance();
    writer_.Write(r_);
    return !StandardOutput().Closed();
  }

 protected:
  virtual std::optional<Row> RowAt(const UtcMoment& at) = 0;
  // The table's own fields of the row.
  virtual void Fill(const UtcDateTime& utc, const Row& row) = 0;
  // Where the figures come from, at the end of the row.
  virtual void AddProvenance() = 0;
  // The fields are the same, row after row: each row's values go into the
  // fields the first one made.
  void Add(std::string_view name, Value v) {
    if (filled_ < r_.size()) {
      r_[filled_] = {name, std::move(v)};
    } else {
      r_.push_back({name, std::move(v)});
    }
    ++filled_;
  }

  // The echo's spread and delay and the degradation of a Moon row, after
  // every figure the table had and before where they come from: the DX
  // path's only with a DX station.
  void AddEcho(const std::optional<EchoFigures>& echo, double distanceRatio, double skyK) {
    const bool dx = stations_.haveDx && echo && echo->haveDx;
    Add("spread_hz", echo ? rec::Spread(echo->spreadHz) : rec::Missing());
    Add("dx_spread_hz", dx ? rec::Spread(echo->dxSpreadHz) : rec::Missing());
    Add("echo_delay_s", echo ? rec::Seconds(echo->delayS) : rec::Missing());
    Add("dx_delay_s", dx ? rec::Seconds(echo->dxDelayS) : rec::Missing());
    Add("degradation_db", rec::Decibels(DegradationDb(distanceRatio, skyK, degradation_)));
  }

  RecordWriter writer_;
  TableStations stations_;
  TableSettings settings_;
  TableSweep sweep_;
  DegradationReference degradation_ = DegradationReferenceNow();  // the run's settings hold to its end
  Record r_;
  size_t filled_ = 0;
};

class MoonRecords : public RecordRows<MoonRow> {
 public:
  MoonRecords(Format f, const NamedStation& home, const NamedStation* dx)
      : RecordRows(f, TableStationsNow(dx != nullptr), true), home_(home), dx_(dx) {}

 private:
  std::optional<MoonRow> RowAt(const UtcMoment& at) override { return MoonRowAt(at, stations_, settings_, &sweep_); }
  void Fill(const UtcDateTime& utc, const MoonRow& row) override {
    const MoonFigures& m = row.moon;
    Add("utc", rec::Text(IsoUtc(utc)));
    Add("local_time", LocalTime(utc, state.InvalidHMTime, HomeOffsetMinutes()));
    Add("az_deg", rec::Degrees(Deg(m.az)));
    Add("el_deg", rec::Degrees(Deg(m.el)));
    Add("dec_deg", rec::Degrees(Deg(m.dec)));
    Add("gha_deg", rec::Degrees(Deg(m.gha)));
    Add("ra_h", rec::Hours(RaHours(m.ra)));
    Add("echo_doppler_hz", rec::Hertz(m.echoHz));
    Add("path_loss_db", rec::Decibels(row.pathLoss));
    Add("sun_az_deg", rec::Degrees(Deg(row.sunAz)));
    Add("sun_el_deg", rec::Degrees(Deg(row.sunEl)));
    Add("sky_temp_k", rec::Kelvin(row.skyK));
    Add("sky_note", SkyNote(row.sun));
    Add("range_km", rec::Kilometres(m.range / 1000));
    Add("range_rate_mps", rec::MetresPerSecond(m.rangeRate));
    const bool dx = stations_.haveDx;
    Add("dx_az_deg", dx ? rec::Degrees(Deg(m.dxAz)) : rec::Missing());
    Add("dx_el_deg", dx ? rec::Degrees(Deg(m.dxEl)) : rec::Missing());
    Add("dx_doppler_hz", dx ? rec::Hertz(m.dxHz) : rec::Missing());
    Add("pol_offset_deg", dx ? rec::Degrees(FoldedOffsetDegrees(m.polarisationOffset)) : rec::Missing());
    Add("dx_range_rate_mps", dx ? rec::MetresPerSecond(m.dxRangeRate) : rec::Missing());
    AddEcho(row.echo, m.distanceRatio, row.skyK);
  }

  void AddProvenance() override {
    AddSources(r_, home_, dx_);
    AddModel(r_);
  }

  const NamedStation& home_;
  const NamedStation* dx_;
};

class WindowRecords : public RecordRows<WindowRow> {
 public:
  WindowRecords(Format f, const NamedStation& home, const OperatorSky& sky)
      : RecordRows(f, TableStationsNow(true), true), home_(home), sky_(sky) {}
  // The DX station of the rows that follow (already the shared state's).
  void Station(const NamedStation& dx) {
    dx_ = &dx;
    stations_ = TableStationsNow(true);
  }

 private:
  std::optional<WindowRow> RowAt(const UtcMoment& at) override {
    return WindowRowAt(at, stations_, settings_, &sweep_);
  }
  void Fill(const UtcDateTime& utc, const WindowRow& row) override {
    const MoonFigures& m = row.moon;
    Add("dx", rec::Text(dx_->label));
    Add("utc", rec::Text(IsoUtc(utc)));
    Add("local_time", LocalTime(utc, state.InvalidHMTime, HomeOffsetMinutes()));
    Add("az_deg", rec::Degrees(Deg(m.az)));
    Add("el_deg", HomeElevation(sky_, Deg(m.el)));
    Add("dec_deg", rec::Degrees(Deg(m.dec)));
    Add("gha_deg", rec::Degrees(Deg(m.gha)));
    Add("ra_h", rec::Hours(RaHours(m.ra)));
    Add("echo_doppler_hz", rec::Hertz(m.echoHz));
    Add("dx_local_time", LocalTime(utc, DXTimeUnknown(), DxOffsetMinutes()));
    Add("dx_az_deg", rec::Degrees(Deg(m.dxAz)));
    Add("dx_el_deg", rec::Degrees(Deg(m.dxEl)));
    Add("dx_doppler_hz", rec::Hertz(m.dxHz));
    Add("pol_offset_deg", rec::Degrees(FoldedOffsetDegrees(m.polarisationOffset)));
    Add("path_loss_db", rec::Decibels(row.pathLoss));
    Add("range_km", rec::Kilometres(m.range / 1000));
    Add("range_rate_mps", rec::MetresPerSecond(m.rangeRate));
    Add("dx_range_rate_mps", rec::MetresPerSecond(m.dxRangeRate));
    Add("sky_temp_k", rec::Kelvin(row.skyK));
    AddEcho(row.echo, m.distanceRatio, row.skyK);
    elDeg_ = Deg(m.el);
    azDeg_ = Deg(m.az);
  }
  void AddProvenance() override {
    AddSources(r_, home_, dx_);
    AddModel(r_);
    // A row is the table's: the Moon up at both stations by its rule.
    AddSkyColumns(r_, sky_, elDeg_, azDeg_, true);
  }

  const NamedStation& home_;
  const OperatorSky& sky_;
  const NamedStation* dx_ = nullptr;
  double elDeg_ = 0, azDeg_ = 0;  // the row's home elevation (true) and azimuth
};

class SunRecords : public RecordRows<SunRow> {
 public:
  SunRecords(Format f, const NamedStation& home) : RecordRows(f, TableStationsNow(false)), home_(home) {}

 private:
  std::optional<SunRow> RowAt(const UtcMoment& at) override { return SunRowAt(at, stations_, settings_, &sweep_); }
  void Fill(const UtcDateTime& utc, const SunRow& row) override {
    // The table leaves the Moon's columns empty while it is down.
    auto moon = [&](Value v) { return row.moonUp ? v : rec::Missing(); };
    Add("utc", rec::Text(IsoUtc(utc)));
    Add("local_time", LocalTime(utc, state.InvalidHMTime, HomeOffsetMinutes()));
    Add("az_deg", rec::Degrees(Deg(row.az)));
    Add("el_deg", rec::Degrees(Deg(row.el)));
    Add("ra_h", rec::Hours(RaHours(row.ra)));
    Add("dec_deg", rec::Degrees(Deg(row.dec)));
    Add("gha_deg", rec::Degrees(Deg(row.gha)));
    Add("moon_az_deg", moon(rec::Degrees(Deg(row.moon.az))));
    Add("moon_el_deg", moon(rec::Degrees(Deg(row.moon.el))));
    Add("moon_ra_h", moon(rec::Hours(RaHours(row.moon.ra))));
    Add("moon_dec_deg", moon(rec::Degrees(Deg(row.moon.dec))));
    Add("moon_gha_deg", moon(rec::Degrees(Deg(row.moon.gha))));
  }
  void AddProvenance() override {
    r_.push_back({"home_source", rec::Text(home_.source)});
    AddModel(r_);
  }

  const NamedStation& home_;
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
    RunPrinted(kMoonForm, plan.range, false);  // the printed table has no DX columns
  } else {
    MoonRecords rows(plan.format, plan.home, plan.dx.empty() ? nullptr : &plan.dx.front());
    StreamRange(plan.range, rows);
  }
  return std::nullopt;
}

Outcome RunWindows(const Invocation& inv) {
  TablePlan plan;
  if (auto f = PrepareTable(inv, true, plan)) return f;
  if (plan.dx.empty()) return UsageFailure("windows needs at least one --dx STATION");
  OperatorSky sky;
  if (auto f = ReadOperatorSky(inv, sky)) return f;
  if (plan.format == Format::Text) StartText();
  // One run of records for all the stations: one header line.
  WindowRecords records(plan.format, plan.home, sky);
  for (const NamedStation& dx : plan.dx) {
    UseAsDX(dx);
    if (plan.format == Format::Text) {
      RunPrinted(kWindowForm, plan.range, true);
      if (&dx != &plan.dx.back()) StandardOutput().Line("");
    } else {
      records.Station(dx);
      StreamRange(plan.range, records);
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
    RunPrinted(kSunForm, plan.range, false);
  } else {
    SunRecords rows(plan.format, plan.home);
    StreamRange(plan.range, rows);
  }
  return std::nullopt;
}
