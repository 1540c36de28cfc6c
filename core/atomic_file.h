#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <string>
#include <string_view>

// Writes the bytes to a temporary file in the same directory, flushes it to
// disk and renames it over `path`. On any failure the temporary file is
// removed, the old file is left as it was, and the result is false.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// Whether a replace waits for the disk. A file rewritten every second loses
// nothing when one version is lost, and need not pay for the flush; a reader
// still finds only whole versions, as the rename is atomic either way.
enum class Flush { ToDisk, No };

// The same replace, with the choice of flush and, on failure, the reason in `why`.
bool WriteFileAtomic(const std::string& path, std::string_view bytes, Flush flush, std::string& why);

// The steps of WriteFileAtomic, in order. A test may have the writer call a
// hook at each one, to stop or kill it at a known point; the programs set none.
enum class SaveStep { TempCreated, HalfWritten, Written, Synced, Renamed };
using SaveStepHook = void (*)(SaveStep);
void SetSaveStepHook(SaveStepHook hook);

// Reads the whole of a regular file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& out);
