#pragma once
// EME0.DAT, the station settings: records of 155 bytes, no header; the last
// record read is in force, a save writes exactly one.
#include <array>
#include <cstdint>
#include <string>

#include "shared/state.h"

constexpr int SettingsRecordSize = 155;
inline const std::string SettingsFileName = "EME0.DAT";

using SettingsRecord = std::array<uint8_t, SettingsRecordSize>;

// The record of the settings in `s`; unused string positions are zero.
SettingsRecord EncodeSettings(const CoreState& s);
// Copies every field of the record into `s` (nothing derived).
void DecodeSettings(const uint8_t* record, CoreState& s);

enum class SettingsLoad { Loaded, Missing, Damaged };

// Reads the file into the shared state and derives N1, E1, TIME, BAND and
// TempGMT. Missing: the file cannot be opened. Damaged: it cannot be read or
// its length is not a whole number of records; the state is then untouched.
SettingsLoad LoadSettingsFile(const std::string& path);
// Writes the shared state as one record, atomically; false when it failed
// (the old file is then left as it was).
bool SaveSettingsFile(const std::string& path);

// Loads EME0.DAT from the working directory. A missing or damaged file is
// reported on a cleared screen and ends the program (exit code 0) without
// touching the file.
void HOMEDATA();
// Saves the settings to EME0.DAT. A failed write shows a one-line notice and
// keeps the old file; the program runs on. True when the file was written.
bool HomeSave();
