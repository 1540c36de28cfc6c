// libFuzzer target: any text as a STATION of the command line (or as a
// locator alone) is refused with a message or gives a position on the Earth
// that the shared state takes as its home and DX station. The shipped EME2.DAT and EMEDUBUS.TXT
// stand in a working directory of the fuzzer's own, so that entries and
// call signs are looked up too.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/station_arg.h"
#include "core/startup.h"
#include "locations/grid.h"
#include "shared/state.h"

namespace fs = std::filesystem;

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Within(const Dms& d, int maxDeg, char positive, char negative) {
  return d.deg >= 0 && d.deg <= maxDeg && d.min >= 0 && d.min <= 59 && d.sec >= 0 && d.sec <= 59 &&
         (d.hemi == positive || d.hemi == negative) && d.deg * 3600 + d.min * 60 + d.sec <= maxDeg * 3600;
}

// Six characters or eight, in any case of letters.
bool IsLocator(std::string grid) {
  for (char& c : grid)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return GridFullCheck(grid) || ExtendedGridCheck(grid);
}

fs::path workDir;

void RemoveWorkDir() {
  std::error_code ec;
  fs::remove_all(workDir, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The data folder of the source tree this file stands in.
  const fs::path data = fs::path(__FILE__).parent_path().parent_path() / "data";
  workDir = fs::temp_directory_path() / ("selv-station-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(workDir);
  std::atexit(RemoveWorkDir);
  for (const char* name : {"EME2.DAT", "EMEDUBUS.TXT"}) {
    std::error_code ec;
    fs::copy_file(data / name, workDir / name, fs::copy_options::overwrite_existing, ec);
  }
  fs::current_path(workDir);
  Set_Values();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (const auto place = ReadLocator(text)) {
    Check(IsLocator(place->grid));
    Check(std::fabs(place->north) <= 90 && std::fabs(place->east) <= 180);
    Check(Within(place->lat, 90, 'N', 'S') && Within(place->lon, 180, 'E', 'W'));
  }
  NamedStation st;
  if (const Outcome f = ResolveStation(text, st)) {
    Check(!f->message.empty());
    return 0;
  }
  Check(std::fabs(st.north) <= M_PI / 2 + 1e-9 && std::fabs(st.east) <= M_PI + 1e-9);
  Check(Within(st.lat, 90, 'N', 'S') && Within(st.lon, 180, 'E', 'W'));
  Check(st.heightM >= -500 && st.heightM <= 9000);
  Check(!st.call.empty() && !st.location.empty());
  if (st.grid) Check(IsLocator(*st.grid));
  Check(!st.source.empty());
  if (st.zoneHours) Check(std::isfinite(*st.zoneHours));
  UseAsHome(st);
  UseAsDX(st);
  Check(state.N1 == st.north && state.E2 == st.east);
  return 0;
}
