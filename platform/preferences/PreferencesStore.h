#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// The device's flat key-value preferences. Each key holds one value of one kind: a string, a
// signed 32-bit integer or a 32-bit float; writing a key replaces both its value and its kind.
// A read of an absent key, or of a key stored as another kind, returns the caller's default.
//
// Writes return false when the value could not be stored (the failure has already been logged);
// callers that cannot do anything about it may ignore the result.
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
  virtual bool Delete(std::string_view key) = 0;

  // Makes every earlier write durable before it returns; inside a batch, at the batch's end.
  virtual bool Flush() = 0;

  // Groups the writes until the matching EndBatch() into one durable commit, for a burst of
  // writes that belong together (the records of a start-up): one sync instead of one each, at
  // the price that they become durable together, when EndBatch() returns. Batches nest; only
  // the outermost one commits. Stores whose writes cost nothing keep these defaults.
  virtual void BeginBatch() {}
  virtual bool EndBatch() { return true; }
};

}  // namespace Platform
