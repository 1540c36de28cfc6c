#include "tables/row_inputs.h"

#include "astro/moment.h"
#include "shared/state.h"

TableStations TableStationsNow(bool withDx) { return {Home_Station(), withDx, DX_Station()}; }

TableSettings TableSettingsNow() { return {state.BAND, state.BW, false}; }
