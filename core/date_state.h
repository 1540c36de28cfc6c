#pragma once
// Moved to the header-only bottom folder; kept so the includes elsewhere stay.
#include "shared/date_state.h"
