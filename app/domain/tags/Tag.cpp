/*
 * Works out everything about a tag from its id: the parts between underscores, whether it is
 * custom, and its chip text. The two searches walk the list from CustomTagsRepository and fetch it
 * again on each call.
 */
#include "app/domain/tags/Tag.h"

#include "app/domain/tags/CustomTagsRepository.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/TextCase.h"
#include "libs/utils/StringEx.h"

namespace Application::Core::Domain::Tags {

using Morvane::Localizations::LocalizationService;
using Morvane::Localizations::TextCase;
using Morvane::Utils::StringEx;

bool Tag::IsCategory(std::string_view type) const {
  return std::string_view(id_).starts_with(type);
}

bool Tag::IsCustom() const { return TextCase::Lower(id_).find("_custom_") != std::string::npos; }

std::string Tag::GetCategory() const { return Part(0); }

std::string Tag::GetValue() const { return Part(1); }

std::string Tag::GetCustom() const { return Part(2); }

std::string Tag::Part(size_t index) const {
  // Each pass moves start just past the next "_". For "concern_custom_garden" and index 2 it goes
  // 0, 8, 15, which leaves "garden".
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = id_.find('_', start);
    if (start == std::string::npos) return "";
    ++start;
  }
  // After the last "_" find gives npos; npos - start is still at least the length left, so substr
  // stops at the end.
  return id_.substr(start, id_.find('_', start) - start);
}

std::string Tag::Localize() const {
  if (IsCustom()) return StringEx::ToTitleCase(GetCustom());
  return StringEx::ToTitleCase(LocalizationService::GetText(id_));
}

std::vector<TagPtr> Tag::GetAll(std::string_view type) {
  std::vector<TagPtr> tags;
  for (TagPtr& tag : CustomTagsRepository::GetAll()) {
    if (tag->IsCategory(type)) tags.push_back(std::move(tag));
  }
  return tags;
}

std::optional<TagPtr> Tag::GetById(std::string_view id) {
  for (TagPtr& tag : CustomTagsRepository::GetAll()) {
    if (tag->GetId() == id) return std::move(tag);
  }
  return std::nullopt;
}

}  // namespace Application::Core::Domain::Tags
