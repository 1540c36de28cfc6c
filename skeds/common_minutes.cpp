#include "skeds/common_minutes.h"

#include <cmath>

#include "astro/angles.h"
#include "shared/state.h"

namespace {

// While the Moon is up at both, the lower elevation is worked out at the
// first minute and then at least this often, so that the best moment of a
// window can be settled from few minutes more.
constexpr SkedMinute kSampleStride = 10;
const double kNotWorkedOut = std::nan("");

}  // namespace

CommonMinutes::CommonMinutes(HomeMinutes& home, const Station& dx, SkedMinute first)
    : home_(home), dx_(dx), first_(first), next_(first), dxKnownTo_(first - 1), lastSample_(first - 1) {}

bool CommonMinutes::Common(SkedMinute g) {
  if (g < first_) return false;
  // A day's minutes at a time, so that they are kept in few steps.
  if (g >= next_) Advance((SplitMinute(g).day + 1) * kMinutesPerDay);
  return common_[Index(g)] != 0;
}

double CommonMinutes::KnownLowEl(SkedMinute g) {
  return Common(g) ? lowEl_[Index(g)] : kNotWorkedOut;
}

double CommonMinutes::DxShownEl(SkedMinute g) {
  return FNA(Ephemeris().Moon(home_.MomentOf(g), dx_, nullptr, state.BAND).home.elevation);
}

double CommonMinutes::LowEl(SkedMinute g) {
  if (!Common(g)) return kNotWorkedOut;
  double& el = lowEl_[Index(g)];
  if (std::isnan(el)) el = std::min(home_.At(g).shownEl, DxShownEl(g));
  return el;
}

void CommonMinutes::Advance(SkedMinute end) {
  EphemerisModel& model = Ephemeris();
  const double band = state.BAND;
  const double minEl = home_.MinElDeg();
  const OperatorSky* sky = home_.Sky();
  common_.resize(Index(end), 0);
  lowEl_.resize(Index(end), 0);
  for (; next_ < end; ++next_) {
    const SkedMinute g = next_;
    const StationMinute& h = home_.At(g);
    // Without the Moon at home no minute can be common: the DX station is
    // not asked, and is asked afresh once home has it.
    if (!h.up) continue;
    const bool known = g <= dxKnownTo_;
    const bool opens = g == first_ || !common_[Index(g - 1)];
    const bool sample = known && dxView_.up && (opens || g - lastSample_ >= kSampleStride);
    if (!known || sample) {
      dxView_ = PlannerViewOf(model.Moon(home_.MomentOf(g), dx_, nullptr, band).home, minEl, sky, StationSide::DX);
      dxKnownTo_ = g + dxView_.holdsFor;
    }
    if (!dxView_.up) continue;
    common_[Index(g)] = 1;
    if (!known || sample) {
      lowEl_[Index(g)] = std::min(h.shownEl, dxView_.shownEl);
      lastSample_ = g;
    } else {
      lowEl_[Index(g)] = kNotWorkedOut;
    }
  }
}
