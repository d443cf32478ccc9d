/*
 * Checks ReplaceFile and ReadWholeFile on real files in a scratch folder, which is emptied before
 * each test and removed after it. Most tests write one set of bytes, change a mode or add a link,
 * replace the file with the other set, and then look at contents and permissions. Refusals are
 * compared with the full message, so a change of wording there has to be made here too.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "state/FileIO.h"
#include "support/TestFiles.h"

namespace marevast {
namespace {

namespace fs = std::filesystem;

class FileIO : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TempPath("fileio");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // The folder gets its write permission back first, since nothing can be deleted from a folder
  // without it.
  void TearDown() override {
    ::chmod(dir.c_str(), 0755);
    fs::remove_all(dir);
  }
  std::vector<uint8_t> Read(const std::string& path) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(path, 1000, bytes)) << path;
    return bytes;
  }
  // Drops the file type bits and keeps the permissions. stat follows links, so a link reports its
  // target's mode.
  mode_t Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
  }
  std::string dir;
  const std::vector<uint8_t> before{1, 2, 3}, after{4, 5, 6, 7};
};

// Two different modes are tried, so a replacement that gave every file one fixed mode would fail.
TEST_F(FileIO, ReplacingKeepsTheTargetsPermissions) {
  std::string path = dir + "/game.sav";
  ASSERT_TRUE(ReplaceFile(path, before));
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(ReplaceFile(path, after));
  EXPECT_EQ(Read(path), after);
  EXPECT_EQ(Mode(path), 0600u);
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(ReplaceFile(path, before));
  EXPECT_EQ(Mode(path), 0640u);
}

// The folder itself stays writable, so renaming a new file over this one would succeed; the
// refusal has to come from the target's own mode.
TEST_F(FileIO, AReadOnlyTargetIsRefusedAndKept) {
  std::string path = dir + "/game.sav";
  ASSERT_TRUE(ReplaceFile(path, before));
  ::chmod(path.c_str(), 0444);
  FileResult result = ReplaceFile(path, after);
  EXPECT_FALSE(result);
  EXPECT_EQ(result.message, "Cannot create file " + path + ": it is read-only.");
  EXPECT_EQ(Read(path), before);
  EXPECT_EQ(Mode(path), 0444u);
}

TEST_F(FileIO, ASymbolicLinkIsWrittenThroughAndStaysALink) {
  fs::create_directories(dir + "/saves");
  std::string target = dir + "/saves/real.sav", link = dir + "/link.sav", chain = dir + "/chain.sav";
  ASSERT_TRUE(ReplaceFile(target, before));
  ::chmod(target.c_str(), 0600);
  fs::create_symlink("saves/real.sav", link);  // relative to the link's own folder
  fs::create_symlink(link, chain);
  // Goes through two links, one absolute and one relative, to reach the real file.
  ASSERT_TRUE(ReplaceFile(chain, after));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(chain));
  EXPECT_EQ(Read(target), after);
  EXPECT_EQ(Mode(target), 0600u);
  EXPECT_EQ(fs::directory_iterator(dir + "/saves")->path().filename(), "real.sav") << "no temporary file left";

  // A link to a file still to be made makes that file.
  std::string dangling = dir + "/new.sav";
  fs::create_symlink("saves/new-real.sav", dangling);
  ASSERT_TRUE(ReplaceFile(dangling, before));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_EQ(Read(dir + "/saves/new-real.sav"), before);

  std::string loop = dir + "/loop.sav";
  // The link names itself, so following it never reaches a file.
  fs::create_symlink("loop.sav", loop);
  EXPECT_EQ(ReplaceFile(loop, before).message,
            "Cannot create file " + loop + ": its symbolic links lead round in a circle.");
}

TEST_F(FileIO, WhatIsNoFileIsNeitherReadNorReplaced) {
  std::string folder = dir + "/folder.sav", pipe = dir + "/pipe.sav";
  fs::create_directories(folder);
  // Opening a pipe to read normally waits for a writer, so the kind must be found out without such
  // a wait or this test would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::vector<uint8_t> bytes;
  EXPECT_EQ(ReadWholeFile(pipe, 10, bytes).message, "Cannot open file " + pipe + ": it is a named pipe, not a file.");
  EXPECT_EQ(ReplaceFile(pipe, after).message, "Cannot create file " + pipe + ": it is a named pipe, not a file.");
  EXPECT_EQ(ReplaceFile(folder, after).message, "Cannot create file " + folder + ": it is a folder, not a file.");
  EXPECT_EQ(ReplaceFile("", after).message, "Cannot create file : no file name was given.");
  EXPECT_EQ(ReadWholeFile(dir + "/missing/x.sav", 10, bytes).message,
            "Cannot open file " + dir + "/missing/x.sav: there is no such file.");
  std::string plain = dir + "/plain";
  ASSERT_TRUE(ReplaceFile(plain, before));
  EXPECT_EQ(ReadWholeFile(plain + "/x.sav", 10, bytes).message,
            "Cannot open file " + plain + "/x.sav: a part of its path is not a folder.");
}

// The extra byte tells a file that is too long from one that just fits: 50 bytes give 11 under a
// limit of 10, but exactly 50 under a limit of 50. The second read also replaces the earlier bytes
// rather than adding to them.
TEST_F(FileIO, AFileLongerThanTheLimitIsReadOneBytePast) {
  std::string path = dir + "/long";
  ASSERT_TRUE(ReplaceFile(path, std::vector<uint8_t>(50, 9)));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(path, 10, bytes));
  EXPECT_EQ(bytes.size(), 11u);
  ASSERT_TRUE(ReadWholeFile(path, 50, bytes));
  EXPECT_EQ(bytes, std::vector<uint8_t>(50, 9));
}

}  // namespace
}  // namespace marevast
