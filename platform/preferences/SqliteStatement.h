#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

// One prepared statement, prepared once and reused. Values always reach SQLite as bound
// parameters, never as part of the SQL text.
class SqliteStatement {
 public:
  // Throws PreferencesError when the SQL does not prepare (a fault of ours, not of the data).
  SqliteStatement(sqlite3* database, std::string_view sql);
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;
  ~SqliteStatement();

  void Bind(int index, std::string_view text);
  void Bind(int index, std::int32_t value);
  void Bind(int index, double value);

  // Runs to the next row; false once there are no more rows or on an error (see LastResult).
  bool Step();
  int LastResult() const { return lastResult_; }

  int ColumnType(int column) const;
  std::string ColumnText(int column) const;
  std::int64_t ColumnInt64(int column) const;
  double ColumnDouble(int column) const;

  // Makes the statement ready for its next use and forgets the bound values.
  void Reset();

 private:
  sqlite3_stmt* statement_ = nullptr;
  int lastResult_ = 0;
};

}  // namespace Platform
