#pragma once
// The data files of the working directory, read for the command line with
// the console program's own defensive readers. Nothing here writes a file.
#include <optional>
#include <string>
#include <vector>

#include "cli/failure.h"

// EME0.DAT into the shared state (start values first), as the console
// program loads it at start.
Outcome LoadSettings();
// EME1.DAT, the sky table.
Outcome LoadSkyTable();
// EME2.DAT into Members and Membership.
Outcome LoadStationDatabase();
// EMEDUBUS.TXT, the optional station list: its bytes, or nothing when there is none.
std::optional<std::string> ReadCallListFile();
// SELVCORE.CFG: one line for each of its lines that was refused.
std::vector<std::string> LoadSettingsText();

// "EME0.DAT not found in DIR; run 'selvcore init' ..." and the like.
Failure MissingFile(const std::string& name);
Failure DamagedFile(const std::string& name, const std::string& why);
