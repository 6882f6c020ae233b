#include <gtest/gtest.h>

#include <fstream>

#include "platform/analytics/DurableQueue.h"
#include "tests/support/TemporaryFolder.h"

namespace Platform {
namespace {

TEST(DurableQueue, KeepsLinesAcrossReopeningAndDropsALineCutShort) {
  TestSupport::TemporaryFolder folder;
  const auto file = folder.Path() / "queue.jsonl";
  {
    DurableQueue queue(file);
    for (const char* line : {"a", "b", "c"}) queue.Append(line);
    queue.RemoveFront(1);
  }
  std::ofstream(file, std::ios::app) << "{\"torn";

  DurableQueue reopened(file);
  EXPECT_EQ(reopened.Front(10), (std::vector<std::string>{"b", "c"}));
}

TEST(DurableQueue, AFullQueueDropsTheOldestLines) {
  TestSupport::TemporaryFolder folder;
  const auto file = folder.Path() / "queue.jsonl";
  {
    DurableQueue queue(file, 3);
    for (const char* line : {"1", "2", "3", "4", "5"}) queue.Append(line);
    EXPECT_EQ(queue.Dropped(), 2u);
  }
  EXPECT_EQ(DurableQueue(file, 3).Front(10), (std::vector<std::string>{"3", "4", "5"}));
}

}  // namespace
}  // namespace Platform
