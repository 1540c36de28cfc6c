#include "core/settings_text.h"

#include <gtest/gtest.h>

#include <string>

#include "core/atomic_file.h"
#include "core/settings_file.h"

namespace {

const std::string kSource = std::string(SELV_SOURCE_DIR) + "/data/src/settings.txt";
const std::string kShipped = std::string(SELV_SOURCE_DIR) + "/data/EME0.DAT";

TEST(SettingsText, TheShippedSettingsFileIsItsSourceRegenerated) {
  std::string text, shipped;
  ASSERT_TRUE(ReadWholeFile(kSource, text));
  ASSERT_TRUE(ReadWholeFile(kShipped, shipped));
  CoreState s;
  const auto problems = SettingsFromText(text, s);
  EXPECT_TRUE(problems.empty()) << problems.front();
  const SettingsRecord record = EncodeSettings(s);
  EXPECT_EQ(std::string(record.begin(), record.end()), shipped);
}

TEST(SettingsText, TheShippedSettingsAreWhatANewOperatorNeeds) {
  std::string shipped;
  ASSERT_TRUE(ReadWholeFile(kShipped, shipped));
  ASSERT_EQ(shipped.size(), 155u);
  CoreState s;
  DecodeSettings(reinterpret_cast<const uint8_t*>(shipped.data()), s);
  EXPECT_EQ(s.B, 2) << "144 MHz";
  EXPECT_EQ(s.AntennaeMount, 1) << "Az/El";
  EXPECT_EQ(s.DT, 10);
  EXPECT_EQ(s.PP, 0) << "printer off";
  EXPECT_EQ(s.ComputerTime, 'U');
  EXPECT_FALSE(s.CALL.empty());
  EXPECT_FALSE(s.QTH.empty());
  EXPECT_GT(s.Tx_Output, 0);
  EXPECT_GT(s.Ant_Gain, 0);
  EXPECT_GT(s.Rx_BW, 0);
}

TEST(SettingsText, ReportsBadLines) {
  const std::string text =
      "QTH = \"Hash # inside\"   # comment\n"
      "CALL = TOOLONGCALL\n"
      "LAD = 12.5\n"
      "Colour = x\n"
      "QTH = again\n"
      "just words\n"
      "GMT = \"10\" junk\n";
  CoreState s;
  const auto problems = SettingsFromText(text, s);
  EXPECT_EQ(s.QTH, "Hash # inside");
  auto has = [&](const std::string& what) {
    for (const auto& p : problems)
      if (p.find(what) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("line 2: bad value for CALL"));
  EXPECT_TRUE(has("line 3: bad value for LAD"));
  EXPECT_TRUE(has("line 4: unknown field Colour"));
  EXPECT_TRUE(has("line 5: QTH given twice"));
  EXPECT_TRUE(has("line 6: not a"));
  EXPECT_TRUE(has("line 7: text after the closing quote"));
  EXPECT_TRUE(has("missing field SoundKey"));
}

}  // namespace
