#pragma once
// init with --call and --home: the new folder's EME0.DAT written for the
// operator's own station, from the shipped settings with the call sign,
// position, UTC zone and band changed. The zone is never taken from another
// place: it is given, asked for on a terminal, or the command is refused.
#include <optional>
#include <string>

#include "cli/arguments.h"
#include "cli/failure.h"

struct StationRequest {
  bool wanted = false;  // --call and --home were given
  std::string call;
  std::string home;               // the STATION text
  std::optional<double> zone;     // hours east of Greenwich
};

// The station options of init, checked before anything is written; a zone
// that would have to be asked for without a terminal is refused here.
Outcome ReadStationRequest(const Invocation& inv, StationRequest& out);

// Writes dir/EME0.DAT (which must not be there) for the station, with the
// shipped settings of `shippedSettings` for everything else. The station is
// looked up in the files of `dir`.
Outcome WriteStationSettings(const Invocation& inv, const StationRequest& request, const std::string& dir,
                             const std::string& shippedSettings);
