/*
 * Builds a fixed catalogue from a list of ids, looking up each title through a key derived from
 * its id. Ids feeds All, and All feeds Get, so the first Get may build the titles and needs the
 * localizations ready by then.
 */
#include "app/domain/activities/Activity.h"

#include <cctype>
#include <stdexcept>

#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"

namespace Application::Core::Domain::Activities {

const std::vector<std::string>& Activity::Ids() {
  // Allocated once and never freed, so references handed out stay valid even while the program
  // shuts down.
  static const auto* ids = new std::vector<std::string>{
      "Breath", "Fidget", "Rain",  "Bubbles", "Kalimba", "Puzzle", "Mimic",
      "Draw",   "Write",  "Padme", "Memory",  "Tibetan", "Focus"};
  return *ids;
}

std::string Activity::TitleKey(std::string_view id) {
  std::string key = "activity_";
  // The cast matters because std::tolower is undefined for negative char values. "Breath" gives
  // "activity_breath".
  for (char c : id) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

const std::vector<Activity>& Activity::All() {
  static const auto* all = [] {
    auto* list = new std::vector<Activity>();
    for (const std::string& id : Ids()) {
      list->emplace_back(id,
                         Morvane::Utils::StringEx::ToTitleCase(
                             Morvane::Localizations::LocalizationService::GetText(TitleKey(id))));
    }
    return list;
  }();
  return *all;
}

const Activity& Activity::Get(std::string_view id) {
  for (const Activity& activity : All()) {
    if (activity.GetId() == id) return activity;
  }
  throw std::invalid_argument("no activity with the id \"" + std::string(id) +
                              "\" in the catalogue");
}

}  // namespace Application::Core::Domain::Activities
