// Files named from outside: input only from regular files within a limit, output that leaves the
// old file whole until the new one is complete.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/forms/error.h"
#include "platform/forms/files/file_io.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  // One folder per test: the tests run in parallel processes.
  FilesTest()
      : dir(fs::path(::testing::TempDir()) /
            ("vemo-files-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~FilesTest() override { fs::remove_all(dir); }

  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The message of the error `action` raises ("" when none).
  template <typename F>
  static std::string ErrorOf(F action) {
    try {
      action();
    } catch (const forms::RuntimeError& error) {
      return error.what();
    }
    return "";
  }

  fs::path dir;
};

TEST_F(FilesTest, InputIsTakenOnlyFromRegularFilesWithinTheLimit) {
  Write("script.txt", "click X\n");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  fs::create_symlink("loop-b", dir / "loop-a");
  fs::create_symlink("loop-a", dir / "loop-b");
  // A sparse file: its size is refused from its status, none of it is read.
  ASSERT_EQ(::truncate(Write("huge.txt", "").c_str(), off_t{1} << 40), 0);
  const std::string d = dir.string();
  const struct {
    fs::path path;
    std::string message;  // "" when the file is read
  } cases[] = {
      {dir / "script.txt", ""},
      {dir / "missing.txt", "File not found: " + d + "/missing.txt: No such file or directory"},
      {dir, "Path/File access error: " + d + ": is a folder"},
      {dir / "fifo", "Path/File access error: " + d + "/fifo: is not a regular file"},
      {"/dev/zero", "Path/File access error: /dev/zero: is not a regular file"},
      {dir / "loop-a",
       "Path/File access error: " + d + "/loop-a: Too many levels of symbolic links"},
      {dir / "huge.txt",
       "Path/File access error: " + d + "/huge.txt: larger than the 16 MB a script may have"},
  };
  for (const auto& c : cases) {
    std::string text;
    EXPECT_EQ(ErrorOf([&] { text = forms::ReadFile(c.path, 16 << 20, "a script"); }), c.message)
        << c.path;
    EXPECT_EQ(text, c.message.empty() ? "click X\n" : "") << c.path;
  }
}

TEST_F(FilesTest, OutputReplacesTheFileWholeAndKeepsItsModeAndLinks) {
  const fs::path target = Write("form.json", "old");
  ::chmod(target.c_str(), 0600);
  fs::create_symlink("form.json", dir / "link.json");
  Write(".form.json.tmp", "a file of the user's own");

  forms::WriteFile(dir / "link.json", "new");
  EXPECT_EQ(Read(target), "new");
  EXPECT_TRUE(fs::is_symlink(dir / "link.json")) << "the link stays a link";
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Read(dir / ".form.json.tmp"), "a file of the user's own");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3)
      << "no temporary file is left";

  // A link to a file not there yet: the file is made where it points.
  fs::create_symlink("later.json", dir / "ahead.json");
  forms::WriteFile(dir / "ahead.json", "made");
  EXPECT_EQ(Read(dir / "later.json"), "made");
  EXPECT_TRUE(fs::is_symlink(dir / "ahead.json"));
}

// What the system allows decides, as for a shell redirection: a file its user may not write is
// refused, one in a folder that takes no new file is written in place, and every error is the
// target's own.
TEST_F(FilesTest, OutputGoesWhereTheSystemAllowsAndNowhereElse) {
  const std::string d = dir.string();
  const fs::path readOnly = Write("read-only.json", "old");
  ::chmod(readOnly.c_str(), 0444);
  const fs::path longName = dir / std::string(255, 'n');
  fs::create_directory(dir / "closed");
  const fs::path inClosed = Write("closed/form.json", "old");
  ::chmod((dir / "closed").c_str(), 0555);
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The superuser may write anything: permissions refuse only other users.
  const bool permissionsApply = ::geteuid() != 0;
  const struct {
    fs::path path;
    std::string message;  // "" when "new" is written
    bool byPermissions;
  } cases[] = {
      {readOnly, "Path/File access error: " + d + "/read-only.json: Permission denied", true},
      {longName, "", false},
      {inClosed, "", true},
      {dir / "closed" / "new.json",
       "Path/File access error: " + d + "/closed/new.json: Permission denied", true},
      {dir / "fifo", "Path/File access error: " + d + "/fifo: no process reads from this FIFO",
       false},
      {"/proc/self/mem", "Path/File access error: /proc/self/mem: Input/output error", false},
      {dir / std::string("a\0b", 3),
       "Path/File access error: " + d + "/a\\0b: a file name cannot hold a NUL byte", false},
  };
  for (const auto& c : cases) {
    if (c.byPermissions && !permissionsApply) continue;
    EXPECT_EQ(ErrorOf([&] { forms::WriteFile(c.path, "new"); }), c.message) << c.path;
    if (c.message.empty()) {
      EXPECT_EQ(Read(c.path), "new") << c.path;
    }
  }
  if (permissionsApply) {
    EXPECT_EQ(Read(readOnly), "old");
  } else {
    // Another user's file keeps its owner.
    const fs::path theirs = Write("theirs.json", "old");
    ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
    forms::WriteFile(theirs, "new");
    struct stat status {};
    ASSERT_EQ(::stat(theirs.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(Read(theirs), "new");
    fs::remove(theirs);
  }
  ::chmod((dir / "closed").c_str(), 0755);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "closed"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 4)
      << "no temporary file is left";
}

TEST_F(FilesTest, AWriteErrorIsReportedAndLeavesTheOldFile) {
  const fs::path target = Write("shot.png", "old picture");
  const std::string d = dir.string();
  EXPECT_EQ(ErrorOf([&] { forms::WriteFile("/dev/full", "x"); }),
            "Path/File access error: /dev/full: No space left on device");
  EXPECT_EQ(ErrorOf([&] { forms::WriteFile(dir, "x"); }),
            "Path/File access error: " + d + ": is a folder");
  EXPECT_EQ(ErrorOf([&] { forms::WriteFile(dir / "no" / "x.png", "x"); }),
            "Path/File access error: " + d + "/no/x.png: No such file or directory");

  // A disk that fills up on the way: this process may write files of at most 4 bytes.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 4;
  ::setrlimit(RLIMIT_FSIZE, &small);
  const std::string message = ErrorOf([&] { forms::WriteFile(target, "new picture"); });
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(message, "Path/File access error: " + d + "/shot.png: File too large");
  EXPECT_EQ(Read(target), "old picture");
  EXPECT_FALSE(fs::exists(dir / ".shot.png.tmp"));
}

}  // namespace
