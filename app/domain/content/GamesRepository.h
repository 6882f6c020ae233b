/*
 * Declares static access to the built-in game, handed out as pointers to const so callers cannot
 * alter the shared entry.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/domain/content/Game.h"

namespace Application::Core::Domain::Content {

// The one built-in game entry.
class GamesRepository {
 public:
  using GamePtr = std::shared_ptr<const Game>;

  static const std::vector<GamePtr>& GetAll();
  static std::optional<GamePtr> Get(std::string_view id);
};

}  // namespace Application::Core::Domain::Content
