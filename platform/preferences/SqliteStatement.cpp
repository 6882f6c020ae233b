/*
 * Owns one SQLite statement from its preparation to its release. A use goes through bind, step,
 * column reads and reset, in that order. Step keeps SQLite's own result code, because its false
 * covers both the end of the rows and an error. Columns may be read only while the latest Step
 * returned true.
 */
#include "platform/preferences/SqliteStatement.h"

#include <sqlite3.h>

#include "platform/preferences/PreferencesError.h"

namespace Platform {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) {
  // The length is passed because a string_view need not end in a null character.
  const int result = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (result != SQLITE_OK) {
    throw PreferencesError("Cannot prepare a preferences statement: " +
                           std::string(sqlite3_errmsg(database)));
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before Step runs.
  sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

void SqliteStatement::Bind(int index, std::int32_t value) {
  sqlite3_bind_int(statement_, index, value);
}

void SqliteStatement::Bind(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

bool SqliteStatement::Step() {
  lastResult_ = sqlite3_step(statement_);
  return lastResult_ == SQLITE_ROW;
}

int SqliteStatement::ColumnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text is fetched before its size, since fetching may convert the value and the size must be
  // that of the converted text. A NULL column gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

void SqliteStatement::Reset() {
  // sqlite3_reset alone keeps the bound values, so they are cleared separately.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

}  // namespace Platform
