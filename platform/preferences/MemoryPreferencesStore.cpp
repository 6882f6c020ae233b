/*
 * Keeps preferences in a map of variants, so a key has one value of one kind at a time. The
 * getters go through Read and the setters through Write; Write and Delete begin with the same test
 * for a simulated failure.
 */
#include "platform/preferences/MemoryPreferencesStore.h"

#include <utility>

namespace Platform {

template <typename T>
T MemoryPreferencesStore::Read(std::string_view key, T defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // A value of another kind gives the default and is not converted: after SetInt("a", 5),
  // GetFloat("a", 1.0f) returns 1.0.
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  return defaultValue;
}

bool MemoryPreferencesStore::Write(std::string_view key, Value value) {
  // Set on each attempt, so a write that goes through resets the last failure to None. A refused
  // write changes neither the value nor the counter.
  lastFailure_ = failing_;
  if (failing_ != WriteFailure::None) return false;
  writes_.Count(key);
  auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    // This replaces the kind along with the value.
    found->second = std::move(value);
  }
  return true;
}

std::string MemoryPreferencesStore::GetString(std::string_view key,
                                              std::string_view defaultValue) const {
  return Read<std::string>(key, std::string(defaultValue));
}

std::int32_t MemoryPreferencesStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
  return Read<std::int32_t>(key, defaultValue);
}

float MemoryPreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
  return Read<float>(key, defaultValue);
}

bool MemoryPreferencesStore::SetString(std::string_view key, std::string_view value) {
  // The explicit string is needed because a string_view does not convert implicitly to the
  // variant.
  return Write(key, std::string(value));
}

bool MemoryPreferencesStore::SetInt(std::string_view key, std::int32_t value) {
  return Write(key, value);
}

bool MemoryPreferencesStore::SetFloat(std::string_view key, float value) {
  return Write(key, value);
}

bool MemoryPreferencesStore::Has(std::string_view key) const { return values_.contains(key); }

std::optional<ValueKind> MemoryPreferencesStore::KindOf(std::string_view key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  if (std::holds_alternative<std::string>(found->second)) return ValueKind::String;
  if (std::holds_alternative<std::int32_t>(found->second)) return ValueKind::Int;
  return ValueKind::Float;
}

bool MemoryPreferencesStore::Delete(std::string_view key) {
  lastFailure_ = failing_;
  if (failing_ != WriteFailure::None) return false;
  // Deleting a missing key still counts as a write and succeeds.
  writes_.Count(key);
  auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
  return true;
}

bool MemoryPreferencesStore::Flush() {
  // Failing flushes are counted too, and lastFailure_ is left alone.
  ++flushCount_;
  return failing_ == WriteFailure::None;
}

}  // namespace Platform
