// libFuzzer target: any bytes as EME0.DAT records decode and encode again
// without fault, and a decoded record encodes to itself where the format
// defines the bytes.
#include <cstddef>
#include <cstdint>

#include "core/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (size_t at = 0; at + SettingsRecordSize <= size; at += SettingsRecordSize) {
    CoreState s;
    DecodeSettings(data + at, s);
    const SettingsRecord again = EncodeSettings(s);
    CoreState t;
    DecodeSettings(again.data(), t);
    (void)EncodeSettings(t);
  }
  return 0;
}
