// Damaged, hostile or missing data files: the program shows its message and
// ends with exit code 0, or goes on; it never crashes or hangs, and it never
// changes a file it only reads.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include "app/selvcore.h"
#include "config/config.h"
#include "console/cp437.h"
#include "console/crt.h"
#include "console/headless.h"
#include "printer/printer_file.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const fs::path& p, const std::string& bytes) {
  fs::remove_all(p);
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string Random(size_t n, uint32_t seed) {
  std::mt19937 r(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(r());
  return s;
}

const fs::path kData = fs::path(SELV_SOURCE_DIR) / "data";

// One way to damage a file, given the shipped file's bytes.
struct Variant {
  const char* name;
  std::function<void(const fs::path& file, const std::string& shipped)> apply;
};

Variant Bytes(const char* name, std::function<std::string(const std::string&)> make) {
  return {name, [make](const fs::path& f, const std::string& shipped) { Put(f, make(shipped)); }};
}

// Every real field of every record (at the given offsets in a record) set by `mark`.
std::string MarkReals(const std::string& s, size_t record, size_t first, const std::vector<size_t>& offsets,
                      const std::function<void(char*)>& mark) {
  std::string t = s;
  for (size_t r = first; r + record <= t.size(); r += record)
    for (size_t o : offsets) mark(&t[r + o]);
  return t;
}

// Binary record files: sizes, counts, string lengths and reals. `first` is
// the offset of the first record holding reals (after a header).
std::vector<Variant> RecordVariants(size_t record, size_t first, std::vector<size_t> reals) {
  return {
      {"missing", [](const fs::path& f, const std::string&) { fs::remove(f); }},
      Bytes("empty", [](const std::string&) { return std::string(); }),
      Bytes("one byte", [](const std::string&) { return std::string(1, '\x01'); }),
      Bytes("one record short", [record](const std::string& s) { return s.substr(0, s.size() - record); }),
      Bytes("one byte short", [](const std::string& s) { return s.substr(0, s.size() - 1); }),
      Bytes("one byte long", [](const std::string& s) { return s + '\x55'; }),
      Bytes("random bytes", [](const std::string& s) { return Random(s.size(), 7); }),
      Bytes("reals with zero exponent and junk",
            [=](const std::string& s) {
              return MarkReals(s, record, first, reals, [](char* p) { std::memcpy(p, "\x00\xff\xff\xff\xff\xff", 6); });
            }),
      Bytes("largest exponents",
            [=](const std::string& s) { return MarkReals(s, record, first, reals, [](char* p) { *p = '\xff'; }); }),
      {"directory", [](const fs::path& f, const std::string&) {
         fs::remove(f);
         fs::create_directory(f);
       }},
  };
}

std::vector<Variant> TextVariants() {
  return {
      {"missing", [](const fs::path& f, const std::string&) { fs::remove(f); }},
      Bytes("empty", [](const std::string&) { return std::string(); }),
      Bytes("very long lines", [](const std::string& s) { return std::string(100000, 'W') + ";\n" + s + std::string(70000, ';'); }),
      Bytes("NUL and control characters",
            [](const std::string& s) { return std::string("W1AW\0;\x01\x02\x1b[2J;\r\r\n", 17) + s; }),
      Bytes("not UTF-8", [](const std::string& s) { return std::string("\xff\xfe\xc3(\xa0\xa1;;;\n") + s; }),
      Bytes("random bytes", [](const std::string&) { return Random(5000, 11); }),
      Bytes("no line end", [](const std::string&) { return std::string("W1AW;FN31pr;144;432"); }),
      {"directory", [](const fs::path& f, const std::string&) {
         fs::remove(f);
         fs::create_directory(f);
       }},
  };
}

struct Outcome {
  bool ended = false;  // the program ended (else it was still reading keys)
  int code = -1;
  std::string screen;  // UTF-8 dump at the end
};

Outcome RunProgram(const fs::path& dir, const std::string& keys) {
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  Outcome out;
  {
    HeadlessConsole console;
    console.platform.Type(keys);
    try {
      out.code = RunSelvcore(console.platform);
      out.ended = true;
    } catch (const ScriptEnded&) {
    }
    out.screen = ScreenDump();
  }
  fs::current_path(old);
  return out;
}

struct Target {
  const char* file;
  const char* keys;  // what makes the program read the file
  std::vector<Variant> variants;
};

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/selv-damage-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Fresh() {
    for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
    for (const char* name : {"EME0.DAT", "EME1.DAT", "EME2.DAT", "EMEDUBUS.TXT"})
      if (fs::exists(kData / name)) fs::copy_file(kData / name, dir_ / name);
  }

  // Runs every variant of the target; `check` judges the outcome.
  void RunAll(const Target& t, const std::function<void(const std::string&, const Outcome&)>& check) {
    for (const Variant& v : t.variants) {
      SCOPED_TRACE(std::string(t.file) + ": " + v.name);
      Fresh();
      const fs::path file = dir_ / t.file;
      const std::string shipped = fs::exists(file) ? Slurp(file) : std::string("W1AW;FN31pr;144\n");
      v.apply(file, shipped);
      const bool isDir = fs::is_directory(file);
      const bool existed = fs::exists(file);
      const std::string before = existed && !isDir ? Slurp(file) : "";
      const Outcome o = RunProgram(dir_, t.keys);
      if (o.ended) {
        EXPECT_EQ(o.code, 0) << o.screen;
      }
      EXPECT_EQ(fs::exists(file), existed);
      EXPECT_EQ(fs::is_directory(file), isDir);
      if (existed && !isDir) {
        EXPECT_EQ(Slurp(file), before) << "a file only read was changed";
      }
      check(v.name, o);
    }
  }

  fs::path dir_;
};

bool Shows(const Outcome& o, const char* text) { return o.screen.find(text) != std::string::npos; }

TEST_F(DamagedFiles, SettingsFile) {
  RunAll({"EME0.DAT", "\x1b", RecordVariants(155, 0, {29, 35, 41, 47, 53, 59, 65, 71, 77, 83, 89, 95, 101, 107})}, [](const std::string& v, const Outcome& o) {
    const bool damaged = v == "one byte" || v == "one byte short" || v == "one byte long";
    if (v == "missing") {
      EXPECT_TRUE(o.ended && Shows(o, "File EME0.DAT not found on Disk !!")) << o.screen;
    } else if (damaged) {
      EXPECT_TRUE(o.ended && Shows(o, "File EME0.DAT is damaged !!")) << o.screen;
    } else if (v == "directory") {
      EXPECT_TRUE(o.ended && (Shows(o, "not found on Disk") || Shows(o, "is damaged"))) << o.screen;
    } else {
      // Whole records, whatever they hold: the program runs to its quit question.
      EXPECT_FALSE(o.ended) << o.screen;
      EXPECT_TRUE(Shows(o, "Are you sure you wish to quit ?")) << o.screen;
    }
  });
}

TEST_F(DamagedFiles, StationDatabase) {
  auto variants = RecordVariants(46, 46, {26});
  variants.push_back(Bytes("header count above 500", [](const std::string& s) {
    std::string t = s;
    t[1] = static_cast<char>(501 & 0xff), t[2] = static_cast<char>(501 >> 8);
    return t;
  }));
  variants.push_back(Bytes("negative header count", [](const std::string& s) {
    std::string t = s;
    t[1] = '\xff', t[2] = '\xff';
    return t;
  }));
  variants.push_back(Bytes("string lengths above capacity", [](const std::string& s) {
    std::string t = s;
    for (size_t r = 46; r + 46 <= t.size(); r += 46) t[r + 1] = '\xc8', t[r + 17] = '\xff';
    return t;
  }));
  RunAll({"EME2.DAT", "\x1b", variants}, [](const std::string& v, const Outcome& o) {
    const bool faulty = v == "empty" || v == "one byte" || v == "one byte short" || v == "one byte long" ||
                        v == "one record short" || v == "header count above 500" || v == "negative header count";
    if (faulty) {
      EXPECT_TRUE(o.ended && Shows(o, "Data File is Faulty !")) << o.screen;
    } else if (v == "missing" || v == "directory") {
      EXPECT_TRUE(o.ended) << o.screen;
    } else if (v != "random bytes") {
      EXPECT_TRUE(Shows(o, "Are you sure you wish to quit ?")) << o.screen;
    }
  });
}

TEST_F(DamagedFiles, SkyTable) {
  // Calculations, Moon Position: the table loads the sky table first.
  RunAll({"EME1.DAT", "cm", RecordVariants(6, 0, {0})}, [](const std::string& v, const Outcome& o) {
    if (v == "missing") {
      EXPECT_TRUE(o.ended && Shows(o, "File EME1.DAT not found on Disk !!")) << o.screen;
    } else if (v == "empty" || v == "one byte" || v == "one byte short" || v == "one record short") {
      EXPECT_TRUE(o.ended && Shows(o, "File EME1.DAT is damaged !!")) << o.screen;
    } else if (v == "directory") {
      EXPECT_TRUE(o.ended) << o.screen;
    } else {
      EXPECT_FALSE(o.ended) << o.screen;  // on to the date entry
    }
  });
}

TEST_F(DamagedFiles, CallSignList) {
  // Locations, Select a DX QTH from Call Sign Data, look up a call.
  RunAll({"EMEDUBUS.TXT", "lsW1AW\r", TextVariants()}, [](const std::string&, const Outcome& o) {
    EXPECT_FALSE(o.ended) << o.screen;
  });
  Fresh();
  EXPECT_FALSE(RunProgram(dir_, "lsW1AW\r\x1b\x1b").ended);
}

TEST_F(DamagedFiles, ProgramSettings) {
  RunAll({"SELVCORE.CFG", "\x1b", TextVariants()}, [](const std::string&, const Outcome& o) {
    EXPECT_FALSE(o.ended) << o.screen;
    EXPECT_TRUE(Shows(o, "Are you sure you wish to quit ?")) << o.screen;
  });
}

TEST(PrinterFile, ADirectoryInItsPlaceIsNotReady) {
  char tmpl[] = "/tmp/selv-printer-XXXXXX";
  const fs::path dir = ::mkdtemp(tmpl);
  const std::string old = PrinterPath();
  SetPrinterPath((dir / "PRINTER.TXT").string());
  fs::create_directory(dir / "PRINTER.TXT");
  EXPECT_FALSE(PrinterReady());
  EXPECT_FALSE(PrinterWrite("line\n"));
  fs::remove(dir / "PRINTER.TXT");
  EXPECT_TRUE(PrinterReady());
  EXPECT_TRUE(PrinterWrite(std::string("a\0b\n", 4)));
  EXPECT_EQ(Slurp(dir / "PRINTER.TXT"), "ab\n");  // never a NUL in the printer file
  SetPrinterPath(old);
  fs::remove_all(dir);
}

}  // namespace

namespace {
// Keeps the text of the screen shown during each pause.
class PauseWatcher : public HeadlessPlatform {
 public:
  std::vector<std::string> shownAtPauses;
  void Sleep(int ms) override {
    std::string text;
    for (const ScreenChars& c : presented) text.push_back(static_cast<char>(c.ch));
    shownAtPauses.push_back(text);
    HeadlessPlatform::Sleep(ms);
  }
};

TEST(ProgramSettingsReport, UnusableStationControlValuesAreToldOnceAtStart) {
  char tmpl[] = "/tmp/selv-cfg-XXXXXX";
  const fs::path dir = ::mkdtemp(tmpl);
  for (const char* name : {"EME0.DAT", "EME1.DAT", "EME2.DAT"}) fs::copy_file(kData / name, dir / name);
  Put(dir / "SELVCORE.CFG", "rotator = somewhere\ndoppler = sideways\n");
  const fs::path old = fs::current_path();
  fs::current_path(dir);
  {
    HeadlessConsole console;
    PauseWatcher watcher;
    UsePlatform(watcher);
    try {
      RunSelvcore(watcher);
    } catch (const ScriptEnded&) {
    }
    ASSERT_FALSE(watcher.shownAtPauses.empty());
    const std::string& report = watcher.shownAtPauses.front();
    EXPECT_EQ(report.substr(0, 54), "SELVCORE.CFG: rotator = somewhere: not usable, ignored");
    EXPECT_EQ(report.substr(80, 53), "SELVCORE.CFG: doppler = sideways: not usable, ignored");
  }
  fs::current_path(old);
  LoadConfig("/nonexistent/SELVCORE.CFG");
  fs::remove_all(dir);
}
}  // namespace
