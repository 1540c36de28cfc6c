#include "cli/data_folder.h"

#include <filesystem>

std::string ShippedDataFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return "";
  return (exe.parent_path().parent_path() / SELV_DATA_DIR).lexically_normal().string();
}
