#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/preferences/DataFolderLock.h"
#include "platform/preferences/PreferencesDatabase.h"
#include "platform/preferences/PreferencesStore.h"
#include "platform/preferences/SqliteStatement.h"
#include "platform/preferences/WriteCounter.h"

namespace Platform {

// The durable preferences: prefs.sqlite3 in the data folder, table
// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value) with kind 'string', 'int' or 'float'.
// Every write is its own committed, fully synced transaction, so a write that returned survives
// a crash, a kill or a power cut; Flush therefore has nothing left to do. Inside a batch the
// writes share one transaction, committed and synced when the outermost batch ends, or, when one
// of them failed, none of them kept. The folder
// stays locked while the store is open. Use it from one thread.
class SqlitePreferencesStore final : public PreferencesStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Creates the folder when needed, locks it and opens (or starts) the database. Throws
  // PreferencesError with a message for the user when the store cannot be used.
  static std::unique_ptr<SqlitePreferencesStore> Open(const std::filesystem::path& dataFolder);

  std::string GetString(std::string_view key, std::string_view defaultValue) const override;
  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
  float GetFloat(std::string_view key, float defaultValue) const override;

  bool SetString(std::string_view key, std::string_view value) override;
  bool SetInt(std::string_view key, std::int32_t value) override;
  bool SetFloat(std::string_view key, float value) override;

  bool Has(std::string_view key) const override;
  std::optional<ValueKind> KindOf(std::string_view key) const override;
  bool Delete(std::string_view key) override;
  bool Flush() override;
  WriteFailure LastWriteFailure() const override { return lastFailure_; }
  std::uint64_t WriteCount() const override { return writes_.Total(); }
  std::uint64_t KeyWriteCount(std::string_view key) const override { return writes_.Of(key); }
  void BeginBatch() override;
  bool EndBatch() override;

  // SQLite's full integrity check: "ok", or the problems it found.
  std::string CheckIntegrity() const;

 private:
  SqlitePreferencesStore(DataFolderLock lock, PreferencesDatabase::Connection connection);

  // Leaves the row of `key` under `select_`, or returns false when there is none.
  bool FindRow(std::string_view key) const;
  bool FinishWrite(SqliteStatement& statement, std::string_view key);

  // Declared in this order so that statements close before the database and the database
  // before the folder is released.
  DataFolderLock lock_;
  PreferencesDatabase::Connection connection_;
  mutable SqliteStatement select_;
  mutable SqliteStatement selectKind_;
  SqliteStatement replace_;
  SqliteStatement delete_;
  WriteFailure lastFailure_ = WriteFailure::None;
  WriteCounter writes_;
  int batchDepth_ = 0;
  bool batchOpen_ = false;  // a transaction was begun for the current batch
  // A write of the current batch failed: the batch is given up whole, and its later writes are
  // refused, so that it never commits some of its writes and not others.
  bool batchFailed_ = false;
};

}  // namespace Platform
