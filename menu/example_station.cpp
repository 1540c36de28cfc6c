#include "menu/example_station.h"

#include "console/colour_roles.h"
#include "console/crt.h"
#include "console/screen.h"

namespace {

// As data/src/settings.txt has them.
constexpr const char* kExampleCall = "ZZ1EME";
constexpr Integer kLatitude[3] = {37, 30, 0}, kLongitude[3] = {145, 5, 0};
constexpr char kLatitudeLetter = 'S', kLongitudeLetter = 'E';

bool AtTheExamplePlace(const CoreState& s) {
  return s.LAD == kLatitude[0] && s.LAM == kLatitude[1] && s.Lase == kLatitude[2] && s.LAS == kLatitudeLetter &&
         s.LOD == kLongitude[0] && s.LOM == kLongitude[1] && s.Lose == kLongitude[2] && s.LOS == kLongitudeLetter;
}

}  // namespace

bool IsExampleStation(const CoreState& s) { return s.CALL == kExampleCall || AtTheExamplePlace(s); }

void DrawExampleStationHint() {
  if (IsExampleStation(state)) Center(kExampleStationHintRow, kExampleStationHint, Role::Hint);
}
