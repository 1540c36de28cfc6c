#include "core/atomic_file.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "file_size_limit.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

int FilesIn(const fs::path& dir) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
  return n;
}


TEST(WriteFileAtomic, CreatesAndReplacesAFile) {
  TempDir dir;
  ASSERT_TRUE(WriteFileAtomic("A.DAT", std::string_view("first", 5)));
  EXPECT_EQ(TempDir::Get("A.DAT"), "first");
  const std::string bytes("\0\x01\x02zero and binary", 19);
  ASSERT_TRUE(WriteFileAtomic("A.DAT", bytes));
  EXPECT_EQ(TempDir::Get("A.DAT"), bytes);
  EXPECT_EQ(FilesIn(dir.path()), 1) << "no temporary file may be left behind";
}

TEST(WriteFileAtomic, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  TempDir dir;
  TempDir::Put("A.DAT", "old contents");
  {
    FileSizeLimit limit(8);
    EXPECT_FALSE(WriteFileAtomic("A.DAT", std::string(100, 'x')));
  }
  EXPECT_EQ(TempDir::Get("A.DAT"), "old contents");
  EXPECT_EQ(FilesIn(dir.path()), 1);
}

TEST(WriteFileAtomic, FailsInAFolderThatDoesNotExist) {
  TempDir dir;
  EXPECT_FALSE(WriteFileAtomic("missing/A.DAT", "x"));
  EXPECT_FALSE(WriteFileAtomic("", "x"));
  EXPECT_EQ(FilesIn(dir.path()), 0);
}

// What a save into a read-only folder came to.
enum class ReadOnlySave { Refused, Written, OldFileChanged, NoUnprivilegedUser };

ReadOnlySave SaveIntoReadOnlyFolder() {
  TempDir dir;
  TempDir::Put("A.DAT", "old");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const bool written = WriteFileAtomic("A.DAT", "new");
  fs::permissions(dir.path(), fs::perms::owner_all);
  if (TempDir::Get("A.DAT") != "old") return ReadOnlySave::OldFileChanged;
  return written ? ReadOnlySave::Written : ReadOnlySave::Refused;
}

// Root may write into any folder, so as root (CI runs so) the save is tried
// by a child process that has first become the unprivileged user nobody.
ReadOnlySave SaveIntoReadOnlyFolderUnprivileged() {
  if (::geteuid() != 0) return SaveIntoReadOnlyFolder();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const passwd* nobody = ::getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0)
      ::_exit(static_cast<int>(ReadOnlySave::NoUnprivilegedUser));
    ::_exit(static_cast<int>(SaveIntoReadOnlyFolder()));
  }
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return ReadOnlySave::NoUnprivilegedUser;
  return static_cast<ReadOnlySave>(WEXITSTATUS(status));
}

TEST(WriteFileAtomic, FailsInAReadOnlyFolder) {
  const ReadOnlySave result = SaveIntoReadOnlyFolderUnprivileged();
  if (result == ReadOnlySave::NoUnprivilegedUser) GTEST_SKIP() << "root here cannot become an unprivileged user";
  EXPECT_NE(result, ReadOnlySave::Written) << "the save into a read-only folder went through";
  EXPECT_NE(result, ReadOnlySave::OldFileChanged) << "the failed save changed the old file";
  EXPECT_EQ(result, ReadOnlySave::Refused);
}

TEST(WriteFileAtomic, KeepsTheModeOfTheFileItReplaces) {
  TempDir dir;
  TempDir::Put("A.DAT", "old");
  fs::permissions("A.DAT", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_TRUE(WriteFileAtomic("A.DAT", "new"));
  EXPECT_EQ(fs::status("A.DAT").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ReadWholeFile, ReadsRegularFilesOnly) {
  TempDir dir;
  const std::string bytes("a\0b\r\n", 5);
  TempDir::Put("A.DAT", bytes);
  std::string out = "junk";
  ASSERT_TRUE(ReadWholeFile("A.DAT", out));
  EXPECT_EQ(out, bytes);
  TempDir::Put("EMPTY", "");
  ASSERT_TRUE(ReadWholeFile("EMPTY", out));
  EXPECT_EQ(out, "");
  EXPECT_FALSE(ReadWholeFile("NONE", out));
  fs::create_directory("FOLDER");
  EXPECT_FALSE(ReadWholeFile("FOLDER", out));
  EXPECT_FALSE(ReadWholeFile("/dev/null", out));
}

}  // namespace
