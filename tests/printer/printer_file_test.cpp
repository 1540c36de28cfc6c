// The printer file: appended, code page 437 as UTF-8, never a NUL.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "printer/printer_file.h"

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
class PrintJobTest : public PrinterTest {
 protected:
  void TearDown() override {
    PrinterEndJob();
    PrinterTest::TearDown();
  }
};

TEST_F(PrintJobTest, GathersUntilFlushedAndKeepsTheFileOpen) {
  PrinterStartJob();
  ASSERT_TRUE(PrinterJobRunning());
  ASSERT_TRUE(PrinterWriteLine("MOON \xF8"));
  ASSERT_TRUE(PrinterWrite("\n\n"));
  EXPECT_EQ(Slurp(path_), "");  // nothing written before the flush
  ASSERT_TRUE(PrinterFlush());
  EXPECT_EQ(Slurp(path_), "MOON \xC2\xB0\n\n\n");
  ASSERT_TRUE(PrinterWriteLine("row"));
  ASSERT_TRUE(PrinterEndJob());
  EXPECT_FALSE(PrinterJobRunning());
  EXPECT_EQ(Slurp(path_), "MOON \xC2\xB0\n\n\nrow\n");
  // Without a job every write goes to the file at once again.
  ASSERT_TRUE(PrinterWriteLine("after"));
  EXPECT_EQ(Slurp(path_), "MOON \xC2\xB0\n\n\nrow\nafter\n");
}

TEST_F(PrintJobTest, AFileRemovedOrReplacedMeanwhileIsWrittenAfresh) {
  PrinterStartJob();
  ASSERT_TRUE(PrinterWriteLine("page 1"));
  ASSERT_TRUE(PrinterFlush());
  std::remove(path_.c_str());
  ASSERT_TRUE(PrinterWriteLine("page 2"));
  ASSERT_TRUE(PrinterFlush());
  EXPECT_EQ(Slurp(path_), "page 2\n");
  // Another file put in its place takes the rest.
  const std::string other = path_ + ".other";
  {
    std::ofstream out(other, std::ios::binary);
    out << "new\n";
  }
  ASSERT_EQ(std::rename(other.c_str(), path_.c_str()), 0);
  ASSERT_TRUE(PrinterWriteLine("page 3"));
  ASSERT_TRUE(PrinterEndJob());
  EXPECT_EQ(Slurp(path_), "new\npage 3\n");
}

TEST_F(PrintJobTest, AFailedFlushSaysSoAndDropsWhatItHeld) {
  // A full disk: the file opens, every write fails.
  SetPrinterPath("/dev/full");
  PrinterStartJob();
  ASSERT_TRUE(PrinterWriteLine("lost"));
  EXPECT_FALSE(PrinterFlush());
  EXPECT_TRUE(PrinterFlush());  // nothing left to write
  // A place where the file cannot be made.
  SetPrinterPath(std::string(::testing::TempDir()) + "no-such-folder-here/PRINTER.TXT");
  ASSERT_TRUE(PrinterWriteLine("lost too"));
  EXPECT_FALSE(PrinterEndJob());
  EXPECT_FALSE(PrinterJobRunning());
}

TEST_F(PrintJobTest, ALongJobIsWrittenAsItGrows) {
  PrinterStartJob();
  const std::string line(100, '\xC4');  // three bytes each in UTF-8
  for (int i = 0; i < 1000; ++i) ASSERT_TRUE(PrinterWriteLine(line));
  EXPECT_GT(Slurp(path_).size(), 0u);  // the job's room ran out on the way
  ASSERT_TRUE(PrinterEndJob());
  const std::string text = Slurp(path_);
  ASSERT_EQ(text.size(), 1000u * 301);
  for (size_t i = 0; i < text.size(); i += 301) {
    ASSERT_EQ(text.substr(i, 3), "\xE2\x94\x80") << i;
    ASSERT_EQ(text[i + 300], '\n') << i;
  }
}
}  // namespace
