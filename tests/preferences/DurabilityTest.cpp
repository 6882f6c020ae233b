#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/preferences/SqlitePreferencesStore.h"
#include "tests/support/TemporaryFolder.h"

extern char** environ;

namespace {

struct Writer {
  pid_t pid = -1;
  int acknowledgements = -1;
};

Writer StartWriter(const std::filesystem::path& folder) {
  int channel[2];
  if (pipe(channel) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, channel[0]);
  std::string program = DURABILITY_WRITER;
  std::string argument = folder.string();
  char* arguments[] = {program.data(), argument.data(), nullptr};
  Writer writer;
  if (posix_spawn(&writer.pid, program.c_str(), &actions, nullptr, arguments, environ) != 0) {
    writer.pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  close(channel[1]);
  writer.acknowledgements = channel[0];
  return writer;
}

// Reads one acknowledged value; false at the end of the stream.
bool ReadAcknowledgement(int descriptor, std::int32_t& value) {
  std::int32_t received = 0;
  std::size_t got = 0;
  while (got < sizeof received) {
    const ssize_t part =
        read(descriptor, reinterpret_cast<char*>(&received) + got, sizeof received - got);
    if (part <= 0) return false;
    got += static_cast<std::size_t>(part);
  }
  value = received;
  return true;
}

// Kills a writer at random moments, over and over; after every kill the store must open whole
// and hold the last value the writer had acknowledged (or the one after it, whose write had
// returned but whose acknowledgement had not gone out yet).
TEST(SqlitePreferencesStoreDurability, EveryAcknowledgedWriteSurvivesAKill) {
  TestSupport::TemporaryFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::int32_t lastAcknowledged = 0;

  constexpr int kKills = 120;
  for (int kill = 0; kill < kKills; ++kill) {
    Writer writer = StartWriter(folder.Path());
    ASSERT_GT(writer.pid, 0) << "cannot start " << DURABILITY_WRITER;

    // Some kills land before the first write, while the store is still opening.
    const int acknowledgementsToWait = std::uniform_int_distribution<int>(0, 12)(random);
    std::int32_t value = 0;
    for (int i = 0;
         i < acknowledgementsToWait && ReadAcknowledgement(writer.acknowledgements, value); ++i) {
      lastAcknowledged = value;
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 1500)(random)));
    ::kill(writer.pid, SIGKILL);
    while (ReadAcknowledgement(writer.acknowledgements, value)) lastAcknowledged = value;
    close(writer.acknowledgements);
    int status = 0;
    waitpid(writer.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    auto store = Platform::SqlitePreferencesStore::Open(folder.Path());
    ASSERT_EQ(store->CheckIntegrity(), "ok") << "after kill " << kill;
    const std::int32_t stored = store->GetInt("counter", 0);
    ASSERT_TRUE(stored == lastAcknowledged || stored == lastAcknowledged + 1)
        << "after kill " << kill << ": stored " << stored << ", acknowledged " << lastAcknowledged;
    const std::string payload = store->GetString("payload", "0:");
    const std::int32_t payloadValue = std::stoi(payload.substr(0, payload.find(':')));
    ASSERT_TRUE(payloadValue == stored || payloadValue == stored + 1) << payload.substr(0, 20);
    lastAcknowledged = stored;
  }
  EXPECT_GT(lastAcknowledged, kKills) << "the writer made too little progress to mean much";
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
        << "a killed store was taken for an unreadable one: " << entry.path();
  }
}

// A kill while a new folder's database is still being created must leave something the next
// start takes for an empty store of ours, not for a foreign file to set aside.
TEST(SqlitePreferencesStoreDurability, AKillDuringTheFirstStartLeavesAUsableStore) {
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  for (int attempt = 0; attempt < 30; ++attempt) {
    TestSupport::TemporaryFolder folder;
    Writer writer = StartWriter(folder.Path());
    ASSERT_GT(writer.pid, 0);
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4000)(random)));
    ::kill(writer.pid, SIGKILL);
    std::int32_t lastAcknowledged = 0;
    for (std::int32_t value = 0; ReadAcknowledgement(writer.acknowledgements, value);) {
      lastAcknowledged = value;
    }
    close(writer.acknowledgements);
    waitpid(writer.pid, nullptr, 0);

    auto store = Platform::SqlitePreferencesStore::Open(folder.Path());
    ASSERT_EQ(store->CheckIntegrity(), "ok");
    ASSERT_GE(store->GetInt("counter", 0), lastAcknowledged);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      ASSERT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
          << "attempt " << attempt;
    }
  }
}

}  // namespace
