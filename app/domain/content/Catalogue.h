#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "libs/utils/ListUtils.h"

namespace Application::Core::Domain::Content {

// A built-in list of items of one type, shuffled once when it is built (from the run's one
// generator, so a seeded run repeats the order) and fixed for the rest of the run. Lookups by id
// go through an index, so reading years of own learnings costs no scan per entry.
template <typename Item>
class Catalogue {
 public:
  using ItemPtr = std::shared_ptr<const Item>;

  explicit Catalogue(std::vector<ItemPtr> items) : items_(std::move(items)) {
    Morvane::Utils::ListUtils::Shuffle(items_);
    for (std::size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i]->GetId(), i);
  }

  const std::vector<ItemPtr>& All() const { return items_; }

  // The item with exactly this id (ordinal comparison), or nothing.
  std::optional<ItemPtr> Find(std::string_view id) const {
    const auto found = index_.find(id);
    if (found == index_.end()) return std::nullopt;
    return items_[found->second];
  }

 private:
  // Looks ids up without copying them into a string first.
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
  };

  std::vector<ItemPtr> items_;
  std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> index_;
};

}  // namespace Application::Core::Domain::Content
