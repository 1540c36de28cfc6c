#pragma once
// A fresh headless console, a fresh shared state and a private temporary
// working directory for one test of the Locations screens and files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/headless.h"
#include "core/startup.h"
#include "core/state.h"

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
  static std::string ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  HeadlessConsole console_;
  std::filesystem::path dir_, old_;
};
