// Generates a settings file (EME0.DAT) from its readable text source.
// Usage: core_settings_file <settings.txt> <EME0.DAT>
#include <cstdio>
#include <string>
#include <string_view>

#include "core/atomic_file.h"
#include "core/settings_file.h"
#include "core/settings_text.h"

// Turns the text into a CoreState, encodes that as a SettingsRecord and writes it, stopping before
// the write if any problem was reported.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <settings.txt> <EME0.DAT>\n", argv[0]);
    return 2;
  }
  std::string text;
  if (!ReadWholeFile(argv[1], text)) {
    std::fprintf(stderr, "%s: cannot read\n", argv[1]);
    return 1;
  }
  CoreState settings;
  const auto problems = SettingsFromText(text, settings);
  // Prints the full list before giving up, so one run shows each reported problem.
  for (const auto& p : problems) std::fprintf(stderr, "%s: %s\n", argv[1], p.c_str());
  if (!problems.empty()) return 1;
  const SettingsRecord record = EncodeSettings(settings);
  // The view borrows the bytes of record, and its explicit size keeps zero bytes from ending the
  // data early.
  if (!WriteFileAtomic(argv[2], std::string_view(reinterpret_cast<const char*>(record.data()),
                                                 record.size()))) {
    std::fprintf(stderr, "%s: cannot write\n", argv[2]);
    return 1;
  }
  return 0;
}
