#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// The kind a stored value was written as.
enum class ValueKind { String, Int, Float };

// Why the latest write did not reach the disk, so the app can tell the person in their words.
enum class WriteFailure { None, NoSpace, ReadOnly, Other };

// The device's flat key-value preferences. Each key holds one value of one kind: a string, a
// signed 32-bit integer or a 32-bit float; writing a key replaces both its value and its kind.
// A read of an absent key, or of a key stored as another kind, returns the caller's default.
//
// Writes return false when the value could not be stored (the failure has already been logged,
// and LastWriteFailure says why); callers that cannot do anything about it may ignore the result.
class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;

  virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue) const = 0;

  virtual bool SetString(std::string_view key, std::string_view value) = 0;
  virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
  virtual bool SetFloat(std::string_view key, float value) = 0;

  virtual bool Has(std::string_view key) const = 0;
  // The kind of the stored value; nothing when the key is absent.
  virtual std::optional<ValueKind> KindOf(std::string_view key) const = 0;
  virtual bool Delete(std::string_view key) = 0;

  // Makes every earlier write durable before it returns; inside a batch, at the batch's end.
  virtual bool Flush() = 0;

  // The reason of the latest failed write; None once a later write succeeded.
  virtual WriteFailure LastWriteFailure() const = 0;
  // Counts the writes and deletes that went through, so a reader may keep what it parsed for
  // as long as the count stays the same.
  virtual std::uint64_t WriteCount() const = 0;
  // Grows with every write or delete that may have changed `key`.
  virtual std::uint64_t KeyWriteCount(std::string_view key) const = 0;

  // Groups the writes until the matching EndBatch() into one durable commit, for a burst of
  // writes that belong together (the records of a start-up): one sync instead of one each, at
  // the price that they become durable together, when EndBatch() returns. Batches nest; only
  // the outermost one commits, and answers whether the writes were kept: all of them or, when one
  // failed, none. Stores whose writes cost nothing keep these defaults.
  virtual void BeginBatch() {}
  virtual bool EndBatch() { return true; }
};

}  // namespace Platform
