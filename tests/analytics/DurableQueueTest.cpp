/*
 * Checks a line queue that changes in memory and reaches its file on Persist. The tests reopen the
 * same path to see what survives, how an unfinished last line is treated and which lines go when
 * the queue is full.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/analytics/DurableQueue.h"
#include "tests/support/TemporaryFolder.h"

namespace Platform {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(DurableQueue, StagedLinesReachTheFileOnPersistAndSurviveReopening) {
  TestSupport::TemporaryFolder folder;
  const auto file = folder.Path() / "queue.jsonl";
  {
    DurableQueue queue(file);
    for (const char* line : {"a", "b", "c"}) queue.Append(line);
    EXPECT_EQ(ReadFile(file), "") << "appending never waits on the disk";
    ASSERT_TRUE(queue.Persist());
    EXPECT_EQ(ReadFile(file), "a\nb\nc\n");
    // Takes "a" off the front, so the next Persist must leave b, c and d in the file.
    queue.RemoveFront(1);
    queue.Append("d");
    ASSERT_TRUE(queue.Persist());
  }
  // Adds a last line without a line feed, like a write cut short. Reopening must ignore it.
  std::ofstream(file, std::ios::app) << "{\"torn";

  DurableQueue reopened(file);
  EXPECT_EQ(reopened.Front(10), (std::vector<std::string>{"b", "c", "d"}));
  reopened.Append("e");
  ASSERT_TRUE(reopened.Persist());
  EXPECT_EQ(ReadFile(file), "b\nc\nd\ne\n")
      << "the torn line is gone once the file is written again";
}

TEST(DurableQueue, AFullQueueDropsTheOldestLines) {
  TestSupport::TemporaryFolder folder;
  const auto file = folder.Path() / "queue.jsonl";
  {
    DurableQueue queue(file, 3);
    // With room for 3, adding 4 pushes out 1 and adding 5 pushes out 2, though both were already
    // on disk.
    queue.Append("1");
    queue.Append("2");
    queue.Persist();
    for (const char* line : {"3", "4", "5"}) queue.Append(line);
    queue.Persist();
    EXPECT_EQ(queue.Dropped(), 2u);
  }
  EXPECT_EQ(ReadFile(file), "3\n4\n5\n");
  // A smaller limit applies on opening too: of 3, 4 and 5 the newest two stay.
  EXPECT_EQ(DurableQueue(file, 2).Front(10), (std::vector<std::string>{"4", "5"}));
}

}  // namespace
}  // namespace Platform
