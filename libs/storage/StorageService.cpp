/*
 * Passes typed reads and writes on to one installed preferences store, which Use swaps. The richer
 * types rest on the simpler ones: bools go through integers, dates and string lists through
 * strings. A save sets the value, then flushes, and answers true only when both succeeded. A store
 * has to be installed first, because Store throws without one and the accessors go through it.
 */
#include "libs/storage/StorageService.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "libs/storage/json/JsonArray.h"
#include "libs/storage/json/JsonDocument.h"
#include "libs/storage/json/JsonParseError.h"
#include "libs/storage/json/JsonWriter.h"

namespace Morvane::Storage {
namespace {

std::shared_ptr<Platform::PreferencesStore>& Installed() {
  static std::shared_ptr<Platform::PreferencesStore> store;
  return store;
}

std::uint64_t& InstalledNumber() {
  static std::uint64_t number = 0;
  return number;
}

}  // namespace

std::shared_ptr<Platform::PreferencesStore> StorageService::Use(
    std::shared_ptr<Platform::PreferencesStore> store) {
  // Counts installations and not distinct stores, so putting the same store back also makes
  // earlier versions compare unequal: store 1 with 5 writes becomes store 2 with 5 writes.
  ++InstalledNumber();
  return std::exchange(Installed(), std::move(store));
}

std::uint64_t StorageService::StoreNumber() { return InstalledNumber(); }

StorageService::KeyVersion StorageService::VersionOf(std::string_view key) {
  // The write count alone is not enough: after a swap, a key written 3 times in each store would
  // look unchanged. The store number tells the two apart.
  return {InstalledNumber(), Store().KeyWriteCount(key)};
}

// Keeps its own reference to the store, so a batch ends on the store it began on even if Use
// installs another meanwhile. With no store installed the batch does nothing, and Commit answers
// true.
StorageService::Batch::Batch() : store_(Installed()) {
  if (store_) store_->BeginBatch();
}

// After an explicit Commit this call finds no store and does nothing. The answer is lost here, so
// a caller who needs to know whether the writes were kept must call Commit.
StorageService::Batch::~Batch() { Commit(); }

bool StorageService::Batch::Commit() {
  if (!store_) return true;
  // The member is emptied before EndBatch runs, so each BeginBatch is matched by one EndBatch. A
  // further Commit answers true, whatever this one answered.
  return std::exchange(store_, nullptr)->EndBatch();
}

Platform::PreferencesStore& StorageService::Store() {
  Platform::PreferencesStore* store = Installed().get();
  if (store == nullptr) {
    throw std::logic_error("StorageService was used before a preferences store was installed");
  }
  return *store;
}

std::string StorageService::GetString(std::string_view key, std::string_view defaultValue) {
  return Store().GetString(key, defaultValue);
}

std::string StorageService::GetString(std::string_view key) { return GetString(key, ""); }

bool StorageService::SaveString(std::string_view key, std::string_view value) {
  const bool stored = Store().SetString(key, value);
  // Flush stands on the left so that it runs even when setting the value failed; the other way
  // round, && would skip it. The other saves and Delete keep the same order.
  return Store().Flush() && stored;
}

std::vector<std::string> StorageService::GetStrings(std::string_view key) {
  // The default is the text of an empty array, so an absent key gives an empty list instead of a
  // parse error.
  const std::string text = GetString(key, "[]");
  try {
    return Json::JsonDocument::Parse(text).Root().AsArray().Strings();
  } catch (const Json::JsonParseError& error) {
    // The parser sees only the text, so the key is put in front of its message to tell which
    // preference is damaged.
    throw Json::JsonParseError("the list " + std::string(key) + ": " + error.what());
  }
}

bool StorageService::SaveStrings(std::string_view key, const std::vector<std::string>& values) {
  return SaveString(key, Json::JsonWriter::Write(nlohmann::ordered_json(values)));
}

bool StorageService::GetBool(std::string_view key, bool defaultValue) {
  // The default is turned into the same encoding before the comparison: an absent key with default
  // true yields 1, which reads as true. A stored 2 reads as false.
  return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

bool StorageService::SaveBool(std::string_view key, bool value) {
  return SaveInt(key, value ? 1 : 0);
}

std::int32_t StorageService::GetInt(std::string_view key, std::int32_t defaultValue) {
  return Store().GetInt(key, defaultValue);
}

std::int32_t StorageService::GetInt(std::string_view key) { return GetInt(key, 0); }

bool StorageService::SaveInt(std::string_view key, std::int32_t value) {
  const bool stored = Store().SetInt(key, value);
  return Store().Flush() && stored;
}

std::int32_t StorageService::IncrInt(std::string_view key, std::int32_t defaultValue) {
  // A stored 7 becomes 8. With nothing stored and a default of 0, the first call stores and
  // returns 1.
  const std::int32_t current = GetInt(key, defaultValue);
  // Counters stop at the largest integer instead of wrapping round to a negative count.
  const std::int32_t next =
      current == std::numeric_limits<std::int32_t>::max() ? current : current + 1;
  SaveInt(key, next);
  return next;
}

float StorageService::GetFloat(std::string_view key, float defaultValue) {
  return Store().GetFloat(key, defaultValue);
}

float StorageService::GetFloat(std::string_view key) { return GetFloat(key, 0.0f); }

bool StorageService::SaveFloat(std::string_view key, float value) {
  const bool stored = Store().SetFloat(key, value);
  return Store().Flush() && stored;
}

bool StorageService::SaveDate(std::string_view key, const Utils::DateTime& date) {
  return SaveString(key, DateToString(date));
}

Utils::DateTime StorageService::GetDate(std::string_view key) {
  // Asked first, so that an absent key gives the minimum date and never reaches the parser.
  if (!Has(key)) return Utils::DateTime::MinValue();
  return StringToDate(GetString(key));
}

std::string StorageService::DateToString(const Utils::DateTime& date) {
  return Utils::ToUnixSecondsText(date);
}

Utils::DateTime StorageService::StringToDate(std::string_view text) {
  return Utils::FromUnixSecondsText(text);
}

bool StorageService::Has(std::string_view key) { return Store().Has(key); }

bool StorageService::Delete(std::string_view key) {
  const bool deleted = Store().Delete(key);
  return Store().Flush() && deleted;
}

std::optional<Platform::ValueKind> StorageService::KindOf(std::string_view key) {
  return Store().KindOf(key);
}

std::string StorageService::GetAnyAsText(std::string_view key) {
  // The kind is looked up first because each value must be read with the getter of the kind it was
  // stored as.
  const std::optional<Platform::ValueKind> kind = KindOf(key);
  if (!kind) return "";
  switch (*kind) {
    case Platform::ValueKind::String: return GetString(key);
    case Platform::ValueKind::Int: return std::to_string(GetInt(key));
    // std::to_string writes six decimals, so 0.5 becomes 0.500000 and finer digits are lost.
    case Platform::ValueKind::Float: return std::to_string(GetFloat(key));
  }
  // Reached only for a kind outside the three cases above; without it the function could end with
  // no return value.
  return "";
}

Platform::WriteFailure StorageService::LastWriteFailure() { return Store().LastWriteFailure(); }

}  // namespace Morvane::Storage
