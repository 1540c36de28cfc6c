// The printer file: appended, code page 437 as UTF-8, never a NUL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "console/printer.h"

namespace {
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class PrinterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = std::string(::testing::TempDir()) + "printer_test_" + std::to_string(getpid()) + ".txt";
    std::remove(path_.c_str());
    SetPrinterPath(path_);
  }
  void TearDown() override {
    std::remove(path_.c_str());
    SetPrinterPath("PRINTER.TXT");
  }
  std::string path_;
};

TEST_F(PrinterTest, AppendsUtf8) {
  ASSERT_TRUE(PrinterReady());
  // 248 degree sign, 196 single horizontal line, 171 one half, 12 form feed.
  ASSERT_TRUE(PrinterWrite("EL 12\xF8\n\xC4\xC4\n"));
  ASSERT_TRUE(PrinterWrite("\xAB\f"));
  EXPECT_EQ(Slurp(path_), "EL 12\xC2\xB0\n\xE2\x94\x80\xE2\x94\x80\n\xC2\xBD\f");
}

TEST_F(PrinterTest, KeepsWhatWasThere) {
  {
    std::ofstream out(path_, std::ios::binary);
    out << "earlier report\n";
  }
  ASSERT_TRUE(PrinterWrite("next\n"));
  EXPECT_EQ(Slurp(path_), "earlier report\nnext\n");
}

TEST_F(PrinterTest, NeverWritesNul) {
  ASSERT_TRUE(PrinterWrite(std::string("A\0B\0", 4)));
  EXPECT_EQ(Slurp(path_), "AB");
}

TEST_F(PrinterTest, UnwritablePlaceIsNotReady) {
  SetPrinterPath(std::string(::testing::TempDir()) + "no-such-folder-here/PRINTER.TXT");
  EXPECT_FALSE(PrinterReady());
  EXPECT_FALSE(PrinterWrite("text\n"));
}
}  // namespace
