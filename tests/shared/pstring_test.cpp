#include "shared/pstring.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

TEST(PString, CutsOnAssignmentAndNeverOverflows) {
  PString<8> call = "ZZ9QQ";
  EXPECT_EQ(call.size(), 5u);
  EXPECT_EQ(call, "ZZ9QQ");
  call = "ABCDEFGHIJKL";
  EXPECT_EQ(call, "ABCDEFGH");
  EXPECT_EQ(call.size(), 8u);
  call = "";
  EXPECT_TRUE(call.empty());
  EXPECT_EQ(call[3], '\0') << "reading past the end gives nothing";
}

TEST(PString, FileFormIsLengthByteThenCapacityPositions) {
  const PString<8> call = "ZZ5B";
  const std::array<uint8_t, 9> expected = {4, 'Z', 'Z', '5', 'B', 0, 0, 0, 0};
  EXPECT_EQ(call.Encode(), expected);
  EXPECT_EQ(PString<15>().Encode(), (std::array<uint8_t, 16>{}));
}

TEST(PString, ReadingIgnoresUnusedPositionsAndCutsALongLength) {
  const uint8_t junk[9] = {3, 'Z', 'Z', '1', 'A', '?', '?', '?', '?'};
  EXPECT_EQ(PString<8>::Decode(junk), "ZZ1");
  const uint8_t tooLong[9] = {200, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  EXPECT_EQ(PString<8>::Decode(tooLong), "ABCDEFGH");
  // Every character byte, code page 437 included, survives the round trip.
  std::string all;
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  const PString<255> big = all;
  const auto bytes = big.Encode();
  EXPECT_EQ(PString<255>::Decode(bytes.data()).str(), all);
}

}  // namespace
