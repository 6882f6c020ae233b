#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/preferences/PreferencesStore.h"
#include "platform/preferences/WriteCounter.h"

namespace Platform {

// Preferences kept in memory only: the stand-in for tests and for tools that must not touch the
// user's data folder. It follows the same kind rules as the durable store.
class MemoryPreferencesStore final : public PreferencesStore {
 public:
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

  // Makes every later write and delete fail for this reason (None lets them through again), so
  // tests can play a full disk or a read-only folder.
  void FailWrites(WriteFailure failure) { failing_ = failure; }

  // How many times Flush was called, so tests can check that writers flush.
  int FlushCount() const { return flushCount_; }

 private:
  using Value = std::variant<std::string, std::int32_t, float>;

  template <typename T>
  T Read(std::string_view key, T defaultValue) const;
  bool Write(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> values_;
  int flushCount_ = 0;
  WriteFailure failing_ = WriteFailure::None;
  WriteFailure lastFailure_ = WriteFailure::None;
  WriteCounter writes_;
};

}  // namespace Platform
