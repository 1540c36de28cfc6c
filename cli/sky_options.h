#pragma once
// The operator's sky for a command: the horizon settings of SELVCORE.CFG,
// with --horizon FILE, --dx-min-el DEG and --refraction on|off over them.
#include "cli/arguments.h"
#include "cli/failure.h"
#include "horizon/operator_sky.h"

// A setting refused and a profile that cannot be used are named on standard
// error, one line each, and left off (the command goes on without them); a
// bad value of an option is a usage error. --horizon takes any path, an
// empty one for no profile.
Outcome ReadOperatorSky(const Invocation& inv, OperatorSky& out);
