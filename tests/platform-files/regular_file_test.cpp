// Files read at run time: a regular file is opened and read; whatever else
// lies in its place (nothing, a folder, a FIFO without a writer, a device) is
// refused at once; a file longer than the reader takes is refused by its
// length, before it is read.
#include "regular_file.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace {

std::string tmp(const std::string& name) {
  mkdir(FILES_TEST_TMP, 0755);
  return std::string(FILES_TEST_TMP) + "/" + name;
}

void write_bytes(const std::string& path, size_t count) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  for (size_t i = 0; i < count; i++) std::fputc((int)(i * 7), f);
  std::fclose(f);
}

// A FIFO without a writer would hold a blocking open for ever: the test
// process ends by the alarm instead of hanging until the suite's limit.
class RegularFile : public ::testing::Test {
 protected:
  void SetUp() override { alarm(20); }
  void TearDown() override { alarm(0); }
};

TEST_F(RegularFile, ARegularFileIsOpenedAndReadWhole) {
  std::string path = tmp("plain.bin");
  write_bytes(path, 70000);
  uint64_t size = 0;
  FILE* f = regular_file_open(path.c_str(), &size);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(size, 70000u);
  EXPECT_EQ(std::fgetc(f), 0);
  std::fclose(f);
  std::vector<uint8_t> data;
  ASSERT_EQ(regular_file_read(path.c_str(), 70000, &data), REGULAR_FILE_READ);
  ASSERT_EQ(data.size(), 70000u);
  EXPECT_EQ(data[69999], (uint8_t)(69999 * 7));
  EXPECT_EQ(regular_file_read(path.c_str(), 69999, &data), REGULAR_FILE_TOO_LARGE);
  EXPECT_TRUE(data.empty());
  // Through a link, too.
  std::string link = tmp("plain.link");
  std::remove(link.c_str());
  ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
  EXPECT_EQ(regular_file_read(link.c_str(), 70000, &data), REGULAR_FILE_READ);
}

TEST_F(RegularFile, WhatIsNoRegularFileIsRefusedAtOnce) {
  std::string path = tmp("stand-in");
  for (TestStandIn kind : TEST_STAND_INS) {
    SCOPED_TRACE(test_stand_in_name(kind));
    ASSERT_TRUE(test_put_stand_in(path, kind));
    EXPECT_EQ(regular_file_open(path.c_str()), nullptr);
    std::vector<uint8_t> data{1, 2, 3};
    EXPECT_EQ(regular_file_read(path.c_str(), 1 << 20, &data), REGULAR_FILE_FAILED);
  }
  test_put_stand_in(path, TEST_NOTHING);
  for (const char* device : {"/dev/null", "/dev/zero"}) {
    std::vector<uint8_t> data;
    EXPECT_EQ(regular_file_read(device, 1 << 20, &data), REGULAR_FILE_FAILED) << device;
  }
  EXPECT_EQ(regular_file_open(nullptr), nullptr);
}

// A sparse file of 2 GB takes no room on the disk; refused by its length, it
// takes none in memory either.
TEST_F(RegularFile, ALongFileIsRefusedBeforeItIsRead) {
  std::string path = tmp("sparse.bin");
  std::remove(path.c_str());
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fclose(f);
  ASSERT_EQ(truncate(path.c_str(), (off_t)2 << 30), 0);
  std::vector<uint8_t> data;
  EXPECT_EQ(regular_file_read(path.c_str(), (size_t)64 << 20, &data), REGULAR_FILE_TOO_LARGE);
  EXPECT_EQ(data.capacity(), 0u);
  std::remove(path.c_str());
}

}  // namespace
