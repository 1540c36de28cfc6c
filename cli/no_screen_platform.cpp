#include "cli/no_screen_platform.h"

#include <chrono>
#include <ctime>

int64_t NoScreenPlatform::NowMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int NoScreenPlatform::LocalOffsetSeconds(int64_t utcMicros) {
  const std::time_t t = static_cast<std::time_t>(utcMicros / 1000000);
  std::tm local{};
  ::localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff);
}
