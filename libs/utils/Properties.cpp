/*
 * Searches the entries one by one from the front, trading lookup speed for a stable insertion
 * order.
 */
#include "libs/utils/Properties.h"

#include <algorithm>

namespace Morvane::Utils {

const Properties::Value* Properties::Find(std::string_view key) const {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.first == key; });
  // The pointer leads into the vector, so use it before the next Set or Remove, which can move the
  // entries.
  return found != entries_.end() ? &found->second : nullptr;
}

bool Properties::Remove(std::string_view key) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.first == key; });
  if (found == entries_.end()) return false;
  // Later entries move down one place, and setting this key again puts it at the end.
  entries_.erase(found);
  return true;
}

Properties& Properties::SetValue(std::string key, Value value) {
  auto found = std::find_if(entries_.begin(), entries_.end(),
                            [&](const Entry& e) { return e.first == key; });
  if (found != entries_.end()) {
    found->second = std::move(value);
  } else {
    entries_.emplace_back(std::move(key), std::move(value));
  }
  return *this;
}

}  // namespace Morvane::Utils
