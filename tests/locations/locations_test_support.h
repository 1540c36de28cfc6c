#pragma once
// A fresh headless console, a fresh shared state and a private temporary
// working directory for one test of the Locations screens and files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "console/headless.h"
#include "core/startup.h"
#include "locations/station_file.h"
#include "shared/state.h"

class LocationsTest : public ::testing::Test {
 protected:
  LocationsTest() {
    state = SharedState{};
    Set_Values();
    char pattern[] = "/tmp/selv-locations-XXXXXX";
    dir_ = mkdtemp(pattern);
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  ~LocationsTest() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
  }
  HeadlessPlatform& keys() { return console_.platform; }

  static void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  // A database of `count` stations: station n is call "S<n>" at "Place <n>",
  // except those named in `calls` (index = station number).
  static std::string Database(int count, std::initializer_list<std::pair<int, const char*>> calls = {}) {
    auto m = std::make_unique<MemberArray>();
    for (int i = 1; i <= count; ++i) {
      Member& s = (*m)[i];
      s.DXCALL = "S" + std::to_string(i);
      s.DXQTH = "Place " + std::to_string(i);
      s.DXGMT = 1;
      s.DXLAD = static_cast<int16_t>(i % 90), s.DXLAS = 'N';
      s.DXLOD = static_cast<int16_t>(i % 180), s.DXLOS = 'E';
    }
    for (const auto& [n, call] : calls) (*m)[n].DXCALL = call;
    return BuildStationFile(*m, count);
  }
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  HeadlessConsole console_;
  std::filesystem::path dir_, old_;
};
