#pragma once
// A check both calculator screens need: no number on the screen ever reads
// as an undefined value.
#include <gtest/gtest.h>

#include <string>

#include "console/headless.h"

inline void ExpectNoUndefinedText() {
  for (int row = 1; row <= 25; ++row) {
    const std::string text = ScreenRow(row);
    for (const char* bad : {"nan", "inf", "NAN", "INF"}) {
      EXPECT_EQ(text.find(bad), std::string::npos) << "row " << row << "\n" << ScreenDump();
    }
  }
}
