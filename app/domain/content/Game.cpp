/*
 * Builds a game entry from its id and tags, and looks the title up on each call instead of storing
 * it.
 */
#include "app/domain/content/Game.h"

#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Domain::Content {

Game::Game(std::string id, std::vector<Tags::TagPtr> tags)
    : id_(std::move(id)), tags_(std::move(tags)) {}

std::string Game::GetTitle() const {
  return Morvane::Localizations::LocalizationService::GetText("game_" + id_ + "_title");
}

}  // namespace Application::Core::Domain::Content
