#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/domain/tags/Tag.h"

namespace Application::Core::Domain::Tags {

// The user's own feelings and concerns, stored under "custom_tags" as a JSON array of ids,
// newest first, without duplicates, and the built-in tags in the order they are shown.
//
// The store is read on every call and written at once. A stored list that cannot be read is
// kept under "custom_tags.unreadable" and read as empty; it is set aside before the next save
// replaces it, so the user's words are never lost silently.
class CustomTagsRepository {
 public:
  static constexpr std::string_view kKey = "custom_tags";

  static std::vector<TagPtr> GetCustomTags();
  // GetCustomTags, or nothing while the stored list cannot be read (it has been kept aside).
  static std::optional<std::vector<TagPtr>> TryGetCustomTags();
  // The 53 built-in tags in display order: feelings, concerns, difficulties, harm answers,
  // genders, age groups, roles.
  static std::vector<TagPtr> GetDefaultTags();
  // GetCustomTags() followed by GetDefaultTags().
  static std::vector<TagPtr> GetAll();

  // Stores tagType + "_custom_" + the name in lower case at the front, dropping an older copy.
  // The name is kept as typed otherwise. A name that is empty or only spaces would give a chip
  // with no text, so it is not saved; the return value tells whether the tag was stored (false
  // as well when the store refused the write, StorageService::LastWriteFailure says why).
  static bool SaveCustomTag(std::string_view tagType, std::string_view name);
  // Removes every stored id that, in lower case, equals `id`.
  static void DeleteCustomTag(std::string_view id);

 private:
  static std::optional<std::vector<std::string>> StoredIds();
};

}  // namespace Application::Core::Domain::Tags
