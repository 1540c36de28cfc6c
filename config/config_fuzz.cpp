// libFuzzer target: any text as SELVCORE.CFG loads without fault; every
// value the program uses stays within its limits.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/selv-config-fuzz-" + std::to_string(::getpid()) + ".cfg";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  LoadConfig(path);
  const Config& c = AppConfig();
  if (c.unlock < 0 || c.printer.empty() || c.printer.front() == '|') std::abort();
  return 0;
}
