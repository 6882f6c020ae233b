/*
 * Holds the single game, with id "1", in a catalogue built on first use.
 */
#include "app/domain/content/GamesRepository.h"

#include "app/domain/content/Catalogue.h"

namespace Application::Core::Domain::Content {
namespace {

const Catalogue<Game>& Games() {
  // Never deleted, so references into the catalogue stay valid until the process ends.
  static const auto* catalogue = new Catalogue<Game>({std::make_shared<const Game>("1")});
  return *catalogue;
}

}  // namespace

const std::vector<GamesRepository::GamePtr>& GamesRepository::GetAll() { return Games().All(); }

std::optional<GamesRepository::GamePtr> GamesRepository::Get(std::string_view id) {
  return Games().Find(id);
}

}  // namespace Application::Core::Domain::Content
