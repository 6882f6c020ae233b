/*
 * Opens the SQLite file that holds the preferences and starts a fresh one when the contents cannot
 * be used. Open calls TryOpen, which connects, checks the contents and only then configures the
 * database, reporting the result as an Attempt. Unreadable leads to MoveAside and one more
 * TryOpen; Failed leaves the file in place and throws through Stop. The connection must be closed
 * before the files are renamed.
 */
#include "platform/preferences/PreferencesDatabase.h"

#include <sqlite3.h>

#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>

#include "core/log/Log.h"
#include "platform/preferences/PreferencesError.h"

namespace Platform {
namespace {

// The value column has no declared type, so SQLite does not convert what is stored in it. The
// column names and their order must agree with the text CheckContents compares against.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)";
// SQLite forms these names by appending to the database's own name, so they have to move together
// with it. A write-ahead log may hold commits that are not yet in the main file.
constexpr const char* kJournalCompanions[] = {"-wal", "-shm", "-journal"};

enum class Outcome { Ready, Unreadable, Failed };

using Cause = PreferencesError::Cause;

// A default-made Attempt means success, which is why the steps below end with an empty return.
struct Attempt {
  Outcome outcome = Outcome::Ready;
  std::string reason;
  Cause cause = Cause::Other;
};

// Only these results say that the file's contents are not a usable database. A file that
// cannot be opened at all (no permission, another user's file) says nothing about what it
// holds, so it is never set aside.
bool MeansUnreadable(int result) {
  // Extended result codes keep the primary code in their low eight bits: SQLITE_CORRUPT_INDEX is
  // 779, and 779 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = result & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

Cause CauseOf(int result, int systemError) {
  switch (result & 0xff) {
    case SQLITE_FULL: return Cause::DiskFull;
    case SQLITE_READONLY: return Cause::ReadOnly;
    case SQLITE_PERM:
    case SQLITE_AUTH: return Cause::NoPermission;
    // These two codes do not say what went wrong, so the cause is taken from the operating
    // system's error number.
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: return PreferencesError::CauseOf(systemError);
    default: return Cause::Other;
  }
}

Attempt Failure(sqlite3* database, int result) {
  // SQLite leaves the handle null when it cannot allocate one; the texts then come from the result
  // code alone. The reason is copied into a string, so it outlives the connection.
  const int systemError = database != nullptr ? sqlite3_system_errno(database) : 0;
  const Cause cause = CauseOf(result, systemError);
  std::string reason = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(result);
  if (cause == Cause::NoPermission) {
    reason =
        "permission denied (the file belongs to another user or its permissions forbid "
        "opening it); it was left as it is";
  } else if ((result & 0xff) == SQLITE_CANTOPEN && systemError != 0) {
    reason += std::string(" (") + std::strerror(systemError) + ")";
  }
  return {MeansUnreadable(result) ? Outcome::Unreadable : Outcome::Failed, reason, cause};
}

// Runs a statement that answers with one text value; nullopt (and `result` set) on an error.
std::optional<std::string> QueryText(sqlite3* database, const char* sql, int& result) {
  sqlite3_stmt* statement = nullptr;
  result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  std::optional<std::string> answer;
  if (result == SQLITE_OK) {
    result = sqlite3_step(statement);
    if (result == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      answer = text != nullptr ? text : "";
      result = SQLITE_OK;
    } else if (result == SQLITE_DONE) {
      // A statement without rows, such as CREATE TABLE, answers with an empty text, so that
      // nullopt is left to mean an error.
      answer = "";
      result = SQLITE_OK;
    }
  }
  // The column text belongs to the statement, so it must be copied into the answer before this
  // call. After a failed prepare the statement is null and finalizing it does nothing.
  sqlite3_finalize(statement);
  return answer;
}

// Read-only checks first, so that a file which turns out not to be ours is left as it was.
Attempt CheckContents(sqlite3* database, bool& isEmpty) {
  int result = SQLITE_OK;
  const auto check = QueryText(database, "PRAGMA quick_check", result);
  if (!check) return Failure(database, result);
  if (*check != "ok") return {Outcome::Unreadable, "the integrity check reports: " + *check};

  const auto tables =
      QueryText(database, "SELECT count(*) FROM sqlite_master WHERE type = 'table'", result);
  if (!tables) return Failure(database, result);
  // A file that SQLite has just created has no tables, and an existing file without tables is
  // treated the same way: it skips the column check and gets its table in Configure.
  isEmpty = *tables == "0";
  if (isEmpty) return {};

  const auto columns = QueryText(database,
                                 "SELECT group_concat(name, ',') FROM "
                                 "(SELECT name FROM pragma_table_info('prefs') ORDER BY cid)",
                                 result);
  if (!columns) return Failure(database, result);
  // When there is no prefs table, group_concat gives NULL, which QueryText turns into an empty
  // text, so another program's database ends here too. The match is exact: adding a column to
  // kCreateTable without changing this test would set aside the files it creates.
  if (*columns != "key,kind,value") {
    return {Outcome::Unreadable, "it is not a Tidewell preferences database"};
  }
  return {};
}

Attempt Configure(sqlite3* database, bool isEmpty) {
  int result = SQLITE_OK;
  // Write-ahead logging needs one sync per commit instead of the rollback journal's several;
  // with synchronous=FULL a commit that returned is on disk.
  const auto mode = QueryText(database, "PRAGMA journal_mode=WAL", result);
  if (!mode) return Failure(database, result);
  // SQLite can decline the switch without an error and answer with the mode still in force, so the
  // answer itself has to be compared.
  if (*mode != "wal") return {Outcome::Failed, "cannot switch to write-ahead logging"};
  if (!QueryText(database, "PRAGMA synchronous=FULL", result)) return Failure(database, result);
  if (isEmpty && !QueryText(database, kCreateTable, result)) return Failure(database, result);
  return {};
}

Attempt TryOpen(const std::filesystem::path& file, PreferencesDatabase::Connection& connection) {
  // Something else that took the file's name is set aside like a file of another kind.
  if (std::error_code error; std::filesystem::is_directory(file, error)) {
    return {Outcome::Unreadable, "a folder has its name"};
  }
  sqlite3* raw = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can return a handle even when opening fails, so the connection takes ownership before
  // the result is tested.
  connection.reset(raw);
  if (result != SQLITE_OK) return Failure(raw, result);
  sqlite3_extended_result_codes(raw, 1);
  // When write access is refused, SQLite may open the file read-only and still report success.
  // Asking here gives a clear cause before Configure tries to write.
  if (sqlite3_db_readonly(raw, "main") == 1) {
    return {Outcome::Failed, "the file is read-only", Cause::ReadOnly};
  }

  bool isEmpty = false;
  if (Attempt contents = CheckContents(raw, isEmpty); contents.outcome != Outcome::Ready) {
    return contents;
  }
  return Configure(raw, isEmpty);
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The companions are checked as well because a rename silently replaces an existing target; a
// leftover "-wal" under the chosen name would be lost.
bool AnyExists(const std::filesystem::path& base) {
  std::error_code error;
  if (std::filesystem::exists(base, error)) return true;
  for (const char* suffix : kJournalCompanions) {
    if (std::filesystem::exists(base.string() + suffix, error)) return true;
  }
  return false;
}

std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  const std::string base = file.string() + ".unreadable-" + TimeStamp();
  std::filesystem::path candidate = base;
  // The stamp is only exact to the second, so a second file set aside within it gets "-2", the
  // next "-3".
  for (int number = 2; AnyExists(candidate); ++number) {
    candidate = base + "-" + std::to_string(number);
  }
  return candidate;
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) {
    throw PreferencesError("Cannot move the unreadable preferences file " + from.string() +
                               " aside: " + error.message(),
                           PreferencesError::CauseOf(error.value()));
  }
}

[[noreturn]] void Stop(const std::filesystem::path& file, const Attempt& attempt) {
  throw PreferencesError(
      "Cannot open the preferences database " + file.string() + ": " + attempt.reason,
      attempt.cause);
}

}  // namespace

void PreferencesDatabase::Closer::operator()(sqlite3* database) const {
  // Unlike sqlite3_close, this form does not refuse while a statement is still open; it puts off
  // the release until the last one is finalized.
  sqlite3_close_v2(database);
}

std::filesystem::path PreferencesDatabase::MoveAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = FreeAsideName(file);
  std::error_code error;
  if (std::filesystem::exists(file, error)) Rename(file, aside);
  for (const char* suffix : kJournalCompanions) {
    const std::filesystem::path companion = file.string() + suffix;
    // The suffix goes after the complete new name, so SQLite still finds the log beside the
    // renamed database. Each file is tested first, since a companion is often absent.
    if (std::filesystem::exists(companion, error)) Rename(companion, aside.string() + suffix);
  }
  return aside;
}

PreferencesDatabase::Connection PreferencesDatabase::Open(const std::filesystem::path& file) {
  Connection connection;
  Attempt attempt = TryOpen(file, connection);
  if (attempt.outcome == Outcome::Ready) return connection;
  // Closes the failed connection so that SQLite no longer has the files open when they are
  // renamed.
  connection.reset();
  if (attempt.outcome == Outcome::Failed) Stop(file, attempt);

  const std::filesystem::path aside = MoveAside(file);
  Log::Warning("The preferences database " + file.string() + " cannot be read (" + attempt.reason +
               "); it was kept as " + aside.string() + " and a fresh one was started");
  // There is no third try: if the fresh file is not ready either, even an Unreadable outcome
  // throws, so files are not set aside in a loop.
  attempt = TryOpen(file, connection);
  if (attempt.outcome != Outcome::Ready) Stop(file, attempt);
  return connection;
}

}  // namespace Platform
