#pragma once
// Moved to the header-only bottom folder; kept so the includes elsewhere stay.
#include "shared/real48.h"
