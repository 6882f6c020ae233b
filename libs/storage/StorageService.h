#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/DateTime.h"
#include "platform/preferences/PreferencesStore.h"

namespace Morvane::Storage {

// The one way the app reaches its stored preferences. It adds typed accessors and fixed
// encodings over the store: a bool is the integer 1 or 0 (only 1 reads as true), a date is the
// decimal text of its Unix seconds, a string list is a JSON array of strings. Every write
// flushes before it returns and says whether the value reached the disk; LastWriteFailure tells
// why one did not. It keeps no state of its own and repairs nothing: damaged values reach the
// caller as parse errors.
//
// Main thread only, like the store beneath it.
class StorageService {
 public:
  // While one lives, writes are grouped into one commit that is made durable when it ends (see
  // PreferencesStore::BeginBatch); each write's own flush waits for that end. The writes are
  // kept together or, when one of them failed, not at all.
  class Batch {
   public:
    Batch();
    ~Batch();
    // Ends the batch now and answers whether its writes were kept (for an inner batch: true,
    // since only the outermost one decides).
    bool Commit();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    std::shared_ptr<Platform::PreferencesStore> store_;
  };

  // Installs the store that every later call uses and returns the one it replaces. The app
  // installs the durable store at start-up; tests install a memory store.
  static std::shared_ptr<Platform::PreferencesStore> Use(
      std::shared_ptr<Platform::PreferencesStore> store);

  static std::string GetString(std::string_view key, std::string_view defaultValue);
  static std::string GetString(std::string_view key);
  static bool SaveString(std::string_view key, std::string_view value);

  // Throws Json::JsonParseError when the stored text is not a JSON array of strings.
  static std::vector<std::string> GetStrings(std::string_view key);
  static bool SaveStrings(std::string_view key, const std::vector<std::string>& values);

  static bool GetBool(std::string_view key, bool defaultValue);
  static bool SaveBool(std::string_view key, bool value);

  static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
  static std::int32_t GetInt(std::string_view key);
  static bool SaveInt(std::string_view key, std::int32_t value);
  // Stores the integer read (or the default) plus 1 and returns it.
  static std::int32_t IncrInt(std::string_view key, std::int32_t defaultValue);

  static float GetFloat(std::string_view key, float defaultValue);
  static float GetFloat(std::string_view key);
  static bool SaveFloat(std::string_view key, float value);

  static bool SaveDate(std::string_view key, const Utils::DateTime& date);
  // The stored date as local time; the minimum date when the key is absent. Throws
  // Utils::DateParseError when the stored text is not a whole number of seconds.
  static Utils::DateTime GetDate(std::string_view key);
  static std::string DateToString(const Utils::DateTime& date);
  static Utils::DateTime StringToDate(std::string_view text);

  static bool Has(std::string_view key);
  // The kind the key's value was stored as; nothing when it is absent.
  static std::optional<Platform::ValueKind> KindOf(std::string_view key);
  // The stored value as text whatever its kind, for keeping a value of the wrong kind aside.
  static std::string GetAnyAsText(std::string_view key);
  // Why the latest write failed; None once a later one succeeded.
  static Platform::WriteFailure LastWriteFailure();
  static bool Delete(std::string_view key);

  // Changes whenever another store is installed, so that what was read from one store is never
  // taken for the next one's.
  static std::uint64_t StoreNumber();

  // One state of a key's value: a reading made under a version is still the stored value while
  // the version stays the same, whoever writes through the store.
  struct KeyVersion {
    std::uint64_t store = 0;
    std::uint64_t writes = 0;
    bool operator==(const KeyVersion&) const = default;
  };
  static KeyVersion VersionOf(std::string_view key);

  // The installed store, for the few places that write a preference directly with the same
  // encodings (and flush at once). Throws std::logic_error while none is installed.
  static Platform::PreferencesStore& Store();
};

}  // namespace Morvane::Storage
