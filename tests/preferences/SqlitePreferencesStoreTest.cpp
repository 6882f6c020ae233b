/*
 * Exercises the SQLite store against real files: what survives closing, when writes are committed,
 * which files are moved aside and which conditions stop the start. An open store keeps its folder
 * to itself, so the tests close one, often by letting a temporary end with its statement, before
 * they open the folder again. Committed state is read through separate SQLite connections, and
 * permission cases run in a child process when the tests run as root. Unusable content is moved
 * aside, while a good file that cannot be accessed is left in place.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/preferences/PreferencesError.h"
#include "platform/preferences/SqlitePreferencesStore.h"
#include "platform/preferences/testing/FaultyVfs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Platform::PreferencesError;
using Platform::SqlitePreferencesStore;

std::string ReadFile(const std::filesystem::path& file) {
  // Binary mode keeps the bytes exact for comparison; a file that cannot be opened reads as empty.
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Must return void because the ASSERT macros return from the function. A failure ends only this
// helper, and the calling test runs on.
void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(database);
  sqlite3_close(database);
}

std::vector<std::filesystem::path> FilesAside(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite3.unreadable-")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

std::string OpenError(const std::filesystem::path& folder) {
  try {
    // The store is not kept, so a successful open is closed at once, the folder is free again and
    // the result is an empty string.
    SqlitePreferencesStore::Open(folder);
  } catch (const PreferencesError& error) {
    return error.what();
  }
  return "";
}

// Tries to open the store from a child process (as an unprivileged user when `asOtherUser`) and
// returns the child's error message.
std::string OpenErrorInAnotherProcess(const std::filesystem::path& folder, bool asOtherUser) {
  int channel[2];
  if (pipe(channel) != 0) return "no pipe";
  // Dropping privileges cannot be undone, so it happens in a child and the test process stays
  // root.
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    constexpr uid_t kNobody = 65534;
    // The group goes first, because after setuid the process may no longer change it. If either
    // call fails, nothing is written and the caller gets an empty message.
    if (asOtherUser && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(1);
    const std::string message = OpenError(folder);
    (void)!write(channel[1], message.data(), message.size());
    // Leaves without running the exit handlers and stdio flushes inherited from the test process.
    _exit(0);
  }
  // While the parent holds a write end open, the read loop would never see the end of the stream.
  close(channel[1]);
  std::string message;
  char buffer[256];
  // Drains the pipe before waiting, so a child blocked on a full pipe cannot hang both processes.
  // A message longer than 256 bytes arrives in pieces.
  for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
    message.append(buffer, static_cast<std::size_t>(got));
  }
  close(channel[0]);
  waitpid(child, nullptr, 0);
  return message;
}

TEST(SqlitePreferencesStore, ReopeningKeepsEveryValueAndKind) {
  TestSupport::TemporaryFolder folder;
  {
    auto store = SqlitePreferencesStore::Open(folder.Path());
    store->SetString("card", "call Sam");
    store->SetInt("rate_score", -3);
    store->SetFloat("theme_volume", 0.25f);
    store->SetInt("deleted", 1);
    store->Delete("deleted");
  }
  auto store = SqlitePreferencesStore::Open(folder.Path());
  EXPECT_EQ(store->GetString("card", ""), "call Sam");
  EXPECT_EQ(store->GetInt("rate_score", 0), -3);
  EXPECT_EQ(store->GetFloat("theme_volume", 0.0f), 0.25f);
  EXPECT_FALSE(store->Has("deleted"));
  EXPECT_EQ(store->CheckIntegrity(), "ok");
  EXPECT_TRUE(FilesAside(folder.Path()).empty());
}

// What another reader of the file sees: only committed writes.
std::string CommittedValue(const std::filesystem::path& folder, const std::string& key) {
  sqlite3* reader = nullptr;
  // Also returned when the file cannot be opened, so (absent) does not by itself prove a missing
  // key.
  std::string value = "(absent)";
  const std::string file = (folder / SqlitePreferencesStore::kFileName).string();
  if (sqlite3_open_v2(file.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(reader, "SELECT value FROM prefs WHERE key = ?", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    // SQLite converts numbers to text here, so an integer 4 can be compared with "4".
    if (sqlite3_step(select) == SQLITE_ROW)
      value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // The text pointer belongs to the statement, so it is copied into value before this call.
    sqlite3_finalize(select);
  }
  sqlite3_close(reader);
  return value;
}

TEST(SqlitePreferencesStore, ABatchCommitsItsWritesTogetherWhenTheOutermostBatchEnds) {
  TestSupport::TemporaryFolder folder;
  auto store = SqlitePreferencesStore::Open(folder.Path());
  store->SetString("before", "alone");
  EXPECT_EQ(CommittedValue(folder.Path(), "before"), "alone")
      << "outside a batch each write commits";
  store->BeginBatch();
  store->SetString("device_id", "abc");
  store->BeginBatch();
  // Two batches are open now, so the first EndBatch leaves one and commits nothing; the second
  // leaves none and commits both keys.
  store->SetInt("app_openings", 4);
  // Flush reports success inside a batch without committing it, as the (absent) checks below show.
  EXPECT_TRUE(store->Flush());
  EXPECT_TRUE(store->EndBatch());
  EXPECT_EQ(store->GetString("device_id", ""), "abc") << "the store reads its own batch";
  EXPECT_EQ(CommittedValue(folder.Path(), "device_id"), "(absent)");
  EXPECT_EQ(CommittedValue(folder.Path(), "app_openings"), "(absent)")
      << "an inner batch does not commit";
  EXPECT_TRUE(store->EndBatch());
  EXPECT_EQ(CommittedValue(folder.Path(), "device_id"), "abc");
  EXPECT_EQ(CommittedValue(folder.Path(), "app_openings"), "4");
  store->SetString("after", "alone again");
  EXPECT_EQ(CommittedValue(folder.Path(), "after"), "alone again");
}

TEST(SqlitePreferencesStore, ABatchThatFailsToCommitCountsAsAWriteOfEveryKey) {
  // Installed before the store opens, since SQLite picks a file system when it opens.
  Platform::Testing::FaultyVfs vfs;
  TestSupport::TemporaryFolder folder;
  auto store = SqlitePreferencesStore::Open(folder.Path());
  store->SetString("daily_tracks", "[]");
  store->BeginBatch();
  store->SetString("daily_tracks", "[1]");
  // A reader in the middle of the batch sees its writes and may keep what it parsed.
  const std::uint64_t seen = store->KeyWriteCount("daily_tracks");
  // This key is never written; it shows that a failed commit raises the count of keys outside the
  // batch too.
  const std::uint64_t untouched = store->KeyWriteCount("user");
  vfs.FailSync(1);
  EXPECT_FALSE(store->EndBatch());
  vfs.Heal();
  // The value went from [1] back to [], so a copy parsed when the count was seen no longer matches
  // and the count has to move past it.
  EXPECT_EQ(store->GetString("daily_tracks", ""), "[]");
  EXPECT_GT(store->KeyWriteCount("daily_tracks"), seen) << "the rollback changed it back";
  EXPECT_GT(store->KeyWriteCount("user"), untouched) << "a rollback may touch any key";
}

TEST(SqlitePreferencesStore, TheTableHasTheDocumentedShape) {
  TestSupport::TemporaryFolder folder;
  // The temporary store closes at the end of this statement, before the raw connection reads the
  // table.
  SqlitePreferencesStore::Open(folder.Path())->SetFloat("theme_volume", 0.5f);
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((folder.Path() / "prefs.sqlite3").c_str(), &database), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  // typeof gives the storage class SQLite used, which tells a float kept as a number from one kept
  // as text.
  ASSERT_EQ(sqlite3_prepare_v2(database, "SELECT key, kind, typeof(value) FROM prefs", -1,
                               &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "theme_volume");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)), "float");
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)), "real");
  sqlite3_finalize(statement);
  sqlite3_close(database);
}

// Each case leaves something in place of prefs.sqlite3 that is not a usable store.
struct UnreadableCase {
  const char* name;
  // Gets a path at which nothing exists yet and puts the unusable thing there.
  std::function<void(const std::filesystem::path& file)> make;
};

class SqlitePreferencesStoreUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(SqlitePreferencesStoreUnreadable, IsMovedAsideUntouchedAndAFreshStoreStarts) {
  TestSupport::TemporaryFolder folder;
  const auto file = folder.Path() / "prefs.sqlite3";
  GetParam().make(file);
  // Taken before Open, which moves the item away. A folder has no bytes to compare, so only
  // regular files are checked for content.
  const bool wasFile = std::filesystem::is_regular_file(file);
  const std::string original = wasFile ? ReadFile(file) : "";

  // Has to exist before Open, since the move is logged during it.
  TestSupport::LogCapture log;
  auto store = SqlitePreferencesStore::Open(folder.Path());
  store->SetString("card", "fresh");
  EXPECT_EQ(store->GetString("card", ""), "fresh");

  const auto aside = FilesAside(folder.Path());
  ASSERT_EQ(aside.size(), 1u);
  if (wasFile) {
    EXPECT_EQ(ReadFile(aside[0]), original);
  }
  EXPECT_TRUE(log.Contains(aside[0].string())) << "the move is logged with the new name";
}

INSTANTIATE_TEST_SUITE_P(
    Files, SqlitePreferencesStoreUnreadable,
    testing::Values(
        UnreadableCase{"NotSqlite",
                       [](const std::filesystem::path& file) {
                         std::ofstream(file) << "these are somebody's notes, not a database";
                       }},
        UnreadableCase{"AnotherProgramsDatabase",
                       [](const std::filesystem::path& file) {
                         // A valid SQLite file without the prefs table: being a database is not
                         // enough. The next case has the table name but other columns, so the name
                         // is not enough either.
                         RunSql(file,
                                "CREATE TABLE photos(id INTEGER); INSERT INTO photos VALUES(1);");
                       }},
        UnreadableCase{"PrefsTableOfAnotherShape",
                       [](const std::filesystem::path& file) {
                         RunSql(file, "CREATE TABLE prefs(name TEXT, data BLOB);");
                       }},
        UnreadableCase{"DamagedPages",
                       [](const std::filesystem::path& file) {
                         // The recursive query inserts 2000 rows, k1 to k2000, each with 80 hex
                         // digits. That is at least 160000 bytes, so the range overwritten below
                         // lies well inside the file.
                         RunSql(file,
                                "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, "
                                "value); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                "FROM n WHERE i < 2000) INSERT INTO prefs SELECT 'k' || i, "
                                "'string', hex(randomblob(40)) FROM n;");
                         // Scribble over the middle of the file, past the header page.
                         std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
                         // Overwrites bytes 8192 to 16383. The header stays valid, so the file
                         // still looks like SQLite and the damage shows only when its pages are
                         // examined.
                         out.seekp(8192);
                         out << std::string(8192, '\x5a');
                       }},
        UnreadableCase{
            "FolderInItsPlace",
            [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

TEST(SqlitePreferencesStore, ASecondProcessOnTheSameFolderIsRefused) {
  TestSupport::TemporaryFolder folder;
  auto store = SqlitePreferencesStore::Open(folder.Path());
  store->SetString("card", "first process");

  const std::string message = OpenErrorInAnotherProcess(folder.Path(), false);
  EXPECT_EQ(message, "Tidewell is already running with the data folder " + folder.Path().string());
  EXPECT_EQ(store->GetString("card", ""), "first process");
}

TEST(SqlitePreferencesStore, TheFolderIsFreeAgainOnceTheStoreCloses) {
  TestSupport::TemporaryFolder folder;
  // This store is destroyed at the end of the statement; the next open succeeds only if that
  // released the folder.
  SqlitePreferencesStore::Open(folder.Path());
  EXPECT_NO_THROW(SqlitePreferencesStore::Open(folder.Path()));
}

TEST(SqlitePreferencesStore, AFolderThatCannotBeCreatedIsNamedInTheError) {
  TestSupport::TemporaryFolder root;
  std::ofstream(root.Path() / "file") << "in the way";
  const auto folder = root.Path() / "file" / "data";
  // Had the open succeeded, the message would be empty and the search would fail too.
  EXPECT_NE(OpenError(folder).find(folder.string()), std::string::npos) << OpenError(folder);
}

TEST(SqlitePreferencesStore, AFolderThatCannotBeWrittenIsNamedInTheError) {
  TestSupport::TemporaryFolder root;
  const auto folder = root.Path() / "data";
  // Created beforehand, so that what fails is writing into the folder and not creating it.
  std::filesystem::create_directory(folder);
  std::string message;
  if (geteuid() == 0) {
    // Permissions do not bind the superuser, so the attempt runs as an ordinary user.
    chmod(root.Path().c_str(), 0755);
    // Mode 0755 lets the other user enter and list the folder but not create files in it.
    chmod(folder.c_str(), 0755);
    message = OpenErrorInAnotherProcess(folder, true);
  } else {
    // Mode 0500 takes away the owner's write permission; it is restored afterwards so that the
    // folder can be cleaned up.
    chmod(folder.c_str(), 0500);
    message = OpenError(folder);
    chmod(folder.c_str(), 0700);
  }
  EXPECT_NE(message.find("Cannot write to the data folder " + folder.string()), std::string::npos)
      << message;
}

TEST(SqlitePreferencesStore, AGoodFileThatCannotBeWrittenStopsTheStartInsteadOfBeingSetAside) {
  TestSupport::TemporaryFolder root;
  const auto folder = root.Path() / "data";
  SqlitePreferencesStore::Open(folder)->SetString("card", "keep me");
  const auto file = folder / "prefs.sqlite3";
  std::string message;
  if (geteuid() == 0) {
    chmod(root.Path().c_str(), 0755);
    // The folder and the lock file are opened to everyone, so the database file, read-only to
    // others at 0644, is the one thing left to stop the start.
    chmod(folder.c_str(), 0777);
    chmod((folder / "tidewell.lock").c_str(), 0666);
    chmod(file.c_str(), 0644);
    message = OpenErrorInAnotherProcess(folder, true);
  } else {
    chmod(file.c_str(), 0444);
    message = OpenError(folder);
    // Write permission returns before the last check, which opens the store normally.
    chmod(file.c_str(), 0644);
  }
  EXPECT_NE(message.find(file.string()), std::string::npos) << message;
  EXPECT_TRUE(FilesAside(folder).empty());
  EXPECT_EQ(SqlitePreferencesStore::Open(folder)->GetString("card", ""), "keep me");
}

// A returning user's file that Tidewell may not open (mode 000, or another user's) must stop the
// start with a clear message; setting it aside would greet them with an empty, new app.
TEST(SqlitePreferencesStore, AFileWithoutPermissionStopsTheStartAndIsLeftInPlace) {
  TestSupport::TemporaryFolder root;
  const auto folder = root.Path() / "data";
  SqlitePreferencesStore::Open(folder)->SetString("card", "keep me");
  const auto file = folder / "prefs.sqlite3";
  // Read now, because after mode 000 an ordinary user could not read it.
  const std::string original = ReadFile(file);
  chmod(file.c_str(), 0000);
  std::string message;
  if (geteuid() == 0) {
    // Mode 000 does not bind the superuser, so the attempt runs as an ordinary user, for whom
    // the file is both unreadable by mode and another user's.
    chmod(root.Path().c_str(), 0755);
    chmod(folder.c_str(), 0777);
    chmod((folder / "tidewell.lock").c_str(), 0666);
    message = OpenErrorInAnotherProcess(folder, true);
  } else {
    message = OpenError(folder);
  }
  // Without this, an ordinary user could neither compare the bytes nor open the store below.
  chmod(file.c_str(), 0644);
  EXPECT_NE(
      message.find("Cannot open the preferences database " + file.string() + ": permission denied"),
      std::string::npos)
      << message;
  EXPECT_TRUE(FilesAside(folder).empty());
  // Compared before the store is opened again, in case opening writes to the file.
  EXPECT_EQ(ReadFile(file), original);
  EXPECT_EQ(SqlitePreferencesStore::Open(folder)->GetString("card", ""), "keep me");
}

// The cause travels with the error, so the start-up can say it in the user's language.
TEST(SqlitePreferencesStore, EveryStopCarriesItsCause) {
  using Cause = PreferencesError::Cause;
  TestSupport::TemporaryFolder folder;
  // Must stay alive: it is what holds the folder when the second open is tried.
  auto store = SqlitePreferencesStore::Open(folder.Path());
  try {
    SqlitePreferencesStore::Open(folder.Path());
    ADD_FAILURE() << "a second open of the same folder succeeded";
  } catch (const PreferencesError& error) {
    EXPECT_EQ(error.GetCause(), Cause::AlreadyRunning);
  }
  // CauseOf turns an errno value into a cause; EIO stands for the codes that have no cause of
  // their own and become Other.
  EXPECT_EQ(PreferencesError::CauseOf(EACCES), Cause::NoPermission);
  EXPECT_EQ(PreferencesError::CauseOf(EROFS), Cause::ReadOnly);
  EXPECT_EQ(PreferencesError::CauseOf(ENOSPC), Cause::DiskFull);
  EXPECT_EQ(PreferencesError::CauseOf(EIO), Cause::Other);
}

}  // namespace
