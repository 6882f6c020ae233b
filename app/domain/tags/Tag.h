#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Application::Core::Domain::Tags {

class Tag;
// Tags are shared and never change. A selection tells tags apart by object (TagList), track
// records by id, so the built-in tags exist once each and a custom tag is made anew on every
// read of the store.
using TagPtr = std::shared_ptr<const Tag>;

// One tag: the harm answer, a difficulty, a feeling, a concern, or an onboarding answer.
// Built-in ids are "category_value" ("feeling_anxiety", "age_13-17") and double as the key of
// their label; custom ids are "category_custom_name" with the name in lower case.
class Tag {
 public:
  explicit Tag(std::string id) : id_(std::move(id)) {}

  const std::string& GetId() const { return id_; }
  // Whether the id starts with `type` ("feeling").
  bool IsCategory(std::string_view type) const;
  bool IsCustom() const;
  // The first, second and third part of the id split at "_"; empty when the id has no such
  // part. A custom name that holds "_" therefore shows only up to its first "_".
  std::string GetCategory() const;
  std::string GetValue() const;
  std::string GetCustom() const;

  // The chip text: the title-cased custom name, or the title-cased label of the id.
  std::string Localize() const;

  // Custom tags first (newest first), then the built-in ones in their default order, keeping
  // those whose id starts with `type`.
  static std::vector<TagPtr> GetAll(std::string_view type);
  // The first tag of all tags with exactly this id.
  static std::optional<TagPtr> GetById(std::string_view id);

 private:
  std::string Part(size_t index) const;

  std::string id_;
};

}  // namespace Application::Core::Domain::Tags
