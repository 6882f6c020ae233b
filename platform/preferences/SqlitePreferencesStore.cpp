/*
 * Keeps the preferences in one SQLite table through statements that are prepared once, when the
 * store is built. The value reads leave their row under one shared statement, accept it only if
 * its kind text matches, and reset the statement before they return. The setters and Delete bind a
 * statement and pass it to FinishWrite, which runs it, notes the result and counts the write.
 * BeginBatch and EndBatch put a transaction around such writes, and FinishWrite marks it as failed
 * when one of them fails.
 */
#include "platform/preferences/SqlitePreferencesStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <utility>

#include "core/log/Log.h"
#include "platform/preferences/DataFolder.h"

namespace Platform {
namespace {

constexpr std::string_view kString = "string";
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";

// Extended SQLite codes keep the primary code in their low byte: SQLITE_READONLY_DBMOVED is 1032,
// and 1032 & 0xff gives 8, SQLITE_READONLY.
WriteFailure FailureOf(int result) {
  switch (result & 0xff) {
    case SQLITE_FULL: return WriteFailure::NoSpace;
    case SQLITE_READONLY:
    case SQLITE_PERM: return WriteFailure::ReadOnly;
    default: return WriteFailure::Other;
  }
}

}  // namespace

std::unique_ptr<SqlitePreferencesStore> SqlitePreferencesStore::Open(
    const std::filesystem::path& dataFolder) {
  DataFolder::Prepare(dataFolder);
  // The lock comes before the database, because opening may rename an unreadable file aside, and
  // that must not happen while another process uses it.
  DataFolderLock lock = DataFolderLock::Acquire(dataFolder);
  PreferencesDatabase::Connection connection = PreferencesDatabase::Open(dataFolder / kFileName);
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<SqlitePreferencesStore>(
      new SqlitePreferencesStore(std::move(lock), std::move(connection)));
}

// Members are built in their declared order, so connection_ is ready before the statements prepare
// on it. They must use connection_, since the parameter is empty after the move.
SqlitePreferencesStore::SqlitePreferencesStore(DataFolderLock lock,
                                               PreferencesDatabase::Connection connection)
    : lock_(std::move(lock)),
      connection_(std::move(connection)),
      select_(connection_.get(), "SELECT kind, value FROM prefs WHERE key = ?1"),
      selectKind_(connection_.get(), "SELECT kind FROM prefs WHERE key = ?1"),
      replace_(connection_.get(), "REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"),
      delete_(connection_.get(), "DELETE FROM prefs WHERE key = ?1") {}

// Resets first because SQLite refuses to bind to a statement that is still on a row. The caller
// reads the columns it needs and then resets select_ itself.
bool SqlitePreferencesStore::FindRow(std::string_view key) const {
  select_.Reset();
  select_.Bind(1, key);
  return select_.Step();
}

std::string SqlitePreferencesStore::GetString(std::string_view key,
                                              std::string_view defaultValue) const {
  std::string value(defaultValue);
  if (FindRow(key) && select_.ColumnText(0) == kString) value = select_.ColumnText(1);
  // A statement left on its row would keep SQLite's read transaction open.
  select_.Reset();
  return value;
}

std::int32_t SqlitePreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  std::int32_t value = defaultValue;
  // FindRow comes first, since the columns hold nothing without a row. Both the kind text and the
  // storage class must agree before the number is read.
  if (FindRow(key) && select_.ColumnText(0) == kInt && select_.ColumnType(1) == SQLITE_INTEGER) {
    // Read as 64 bits so that an oversized number is noticed, not cut: 2147483648 is one above the
    // largest 32-bit value and leaves the default in place.
    const std::int64_t stored = select_.ColumnInt64(1);
    // A value that does not fit was not written by us; treat it like a value of another kind.
    if (stored >= std::numeric_limits<std::int32_t>::min() &&
        stored <= std::numeric_limits<std::int32_t>::max()) {
      value = static_cast<std::int32_t>(stored);
    }
  }
  select_.Reset();
  return value;
}

float SqlitePreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  float value = defaultValue;
  if (FindRow(key) && select_.ColumnText(0) == kFloat) {
    // SQLite stores a NaN as NULL; give the NaN back rather than the default.
    value = select_.ColumnType(1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                 : static_cast<float>(select_.ColumnDouble(1));
  }
  select_.Reset();
  return value;
}

// Expects every parameter to be bound already, and leaves the statement reset on each path, ready
// for the next binding.
bool SqlitePreferencesStore::FinishWrite(SqliteStatement& statement, std::string_view key) {
  // A refused write is not run, so it is not counted and lastFailure_ keeps the reason of the
  // write that broke the batch.
  if (batchFailed_) {
    statement.Reset();
    Log::Error("Cannot store the preference " + std::string(key) +
               ": an earlier write of its group failed");
    return false;
  }
  // REPLACE and DELETE yield no rows, so Step answers false on success too; only SQLITE_DONE tells
  // success from an error.
  statement.Step();
  const int result = statement.LastResult();
  statement.Reset();
  lastFailure_ = result == SQLITE_DONE ? WriteFailure::None : FailureOf(result);
  // Counted even when it failed: a failed statement may still have changed what is stored.
  writes_.Count(key);
  if (result == SQLITE_DONE) return true;
  // Outside an open transaction a failure concerns its own write alone, so later writes may go on.
  if (batchOpen_) batchFailed_ = true;
  Log::Error("Cannot store the preference " + std::string(key) + ": " +
             sqlite3_errmsg(connection_.get()));
  return false;
}

// REPLACE puts a whole new row in place of the old one, so value and kind change together.
bool SqlitePreferencesStore::SetString(std::string_view key, std::string_view value) {
  replace_.Bind(1, key);
  replace_.Bind(2, kString);
  replace_.Bind(3, value);
  return FinishWrite(replace_, key);
}

bool SqlitePreferencesStore::SetInt(std::string_view key, std::int32_t value) {
  replace_.Bind(1, key);
  replace_.Bind(2, kInt);
  replace_.Bind(3, value);
  return FinishWrite(replace_, key);
}

bool SqlitePreferencesStore::SetFloat(std::string_view key, float value) {
  replace_.Bind(1, key);
  replace_.Bind(2, kFloat);
  // A double holds each finite float exactly, so the cast back in GetFloat returns the same
  // number.
  replace_.Bind(3, static_cast<double>(value));
  return FinishWrite(replace_, key);
}

// Looks at no kind: for a key stored as a string, Has is true while GetInt still returns its
// default.
bool SqlitePreferencesStore::Has(std::string_view key) const {
  const bool found = FindRow(key);
  select_.Reset();
  return found;
}

std::optional<ValueKind> SqlitePreferencesStore::KindOf(std::string_view key) const {
  // Only the kind column: the value may be megabytes of check-ins that a kind does not need.
  std::optional<ValueKind> kind;
  selectKind_.Reset();
  selectKind_.Bind(1, key);
  if (selectKind_.Step()) {
    const std::string stored = selectKind_.ColumnText(0);
    if (stored == kString)
      kind = ValueKind::String;
    else if (stored == kInt)
      kind = ValueKind::Int;
    // Any other kind was not written by us; reading it as a float gives its text back aside.
    else
      kind = ValueKind::Float;
  }
  selectKind_.Reset();
  return kind;
}

// Deleting an absent key also ends in SQLITE_DONE, so it returns true and is counted.
bool SqlitePreferencesStore::Delete(std::string_view key) {
  delete_.Bind(1, key);
  return FinishWrite(delete_, key);
}

bool SqlitePreferencesStore::Flush() { return true; }

// The depth grows even when BEGIN fails, so that each EndBatch still finds its partner. IMMEDIATE
// takes the write lock here instead of at the first write.
void SqlitePreferencesStore::BeginBatch() {
  if (batchDepth_++ > 0) return;
  char* error = nullptr;
  batchOpen_ =
      sqlite3_exec(connection_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, &error) == SQLITE_OK;
  // Without a transaction every write still commits on its own, which is only slower.
  if (!batchOpen_)
    Log::Warning(std::string("Cannot group preference writes: ") +
                 (error ? error : "unknown error"));
  sqlite3_free(error);
}

bool SqlitePreferencesStore::EndBatch() {
  // At depth 2 the first call lowers it to 1 and returns true with nothing committed yet; the
  // second reaches 0 and goes on. An unmatched call stops at the first test, so the depth never
  // goes below 0.
  if (batchDepth_ == 0 || --batchDepth_ > 0 || !batchOpen_) return true;
  batchOpen_ = false;
  // Reads the flag and clears it in one step, so the next batch starts without it.
  if (std::exchange(batchFailed_, false)) {
    // SQLite may have rolled the transaction back itself already; then this does nothing.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    // A key whose count reached 5 with its grouped write moves to 6, because its old value is
    // back.
    writes_.CountEveryKey();
    return false;
  }
  char* error = nullptr;
  const int result = sqlite3_exec(connection_.get(), "COMMIT", nullptr, nullptr, &error);
  if (result == SQLITE_OK) return true;
  Log::Error(std::string("Cannot store the grouped preferences: ") +
             (error ? error : "unknown error"));
  sqlite3_free(error);
  // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
  sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  // The grouped writes are gone again: readers that kept what they parsed must read anew.
  lastFailure_ = FailureOf(result);
  writes_.CountEveryKey();
  return false;
}

// SQLite answers with one row per problem, joined here by line breaks, or a single "ok". An empty
// report means that the first step already failed, so the connection's error text is given
// instead.
std::string SqlitePreferencesStore::CheckIntegrity() const {
  SqliteStatement check(connection_.get(), "PRAGMA integrity_check");
  std::string report;
  while (check.Step()) {
    if (!report.empty()) report += '\n';
    report += check.ColumnText(0);
  }
  return report.empty() ? "no answer: " + std::string(sqlite3_errmsg(connection_.get())) : report;
}

}  // namespace Platform
