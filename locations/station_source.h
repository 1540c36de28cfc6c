#pragma once
// The readable text source of the shipped station database (data/src/
// stations.txt): one station a line, "call | location | UTC offset |
// dd mm ss N | ddd mm ss E", "#" starting a comment.
#include <string>
#include <string_view>

#include "locations/station_file.h"

// Fills members 1 onwards and membership; false with a message naming the
// line when a line cannot be read or there are more than MaxMembers.
bool ParseStationSource(std::string_view text, MemberArray& members, int16_t& membership, std::string& error);
