#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/domain/tags/Tag.h"

namespace Application::Core::Domain::Tracks {

// Every tag the app knows (the user's own first, then the built-in ones) by id, read once for a
// whole batch of tracks instead of once per id. It resolves exactly as Tag::GetById does: the
// first tag with the id wins, so the built-in tags come back as their shared objects.
//
// Built for one operation and then dropped: the custom tags can change between operations.
class TagIndex {
 public:
  // Reads the stored custom tags now.
  static TagIndex Read();

  std::optional<Tags::TagPtr> Find(std::string_view id) const;
  bool Contains(std::string_view id) const { return byId_.find(id) != byId_.end(); }
  // False while the user's own tags cannot be read: an id that matches nothing may then be one
  // of theirs, and must be kept rather than dropped.
  bool IsComplete() const { return complete_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };

  std::unordered_map<std::string, Tags::TagPtr, Hash, std::equal_to<>> byId_;
  bool complete_ = true;
};

}  // namespace Application::Core::Domain::Tracks
