#include "app/domain/content/LinksRepository.h"

#include <map>

#include "app/domain/content/StoryAudioLinks.h"
#include "app/domain/content/StoryNarration.h"
#include "core/log/Log.h"
#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Domain::Content {
namespace {

std::vector<std::string>& Configured() {
  static auto* links = new std::vector<std::string>();
  return *links;
}

bool IsWebAddress(std::string_view link) {
  return link.starts_with("http://") || link.starts_with("https://");
}

std::string FindIn(const std::vector<std::string>& links, std::string_view filename) {
  for (const std::string& link : links) {
    if (link.find(filename) != std::string::npos) return link;
  }
  return {};
}

// The built-in addresses of each language, worked out once: finding the files costs a look at
// the disk for every page, too much to repeat on every page turn.
const std::vector<std::string>& BuiltIn(Morvane::Localizations::Language language) {
  static auto* links = new std::map<Morvane::Localizations::Language, std::vector<std::string>>();
  auto found = links->find(language);
  if (found == links->end()) {
    found = links->emplace(language, StoryAudioLinks::Defaults(language)).first;
  }
  return found->second;
}

}  // namespace

const std::vector<std::string>& LinksRepository::Links() {
  if (!Configured().empty()) return Configured();
  return BuiltIn(Morvane::Localizations::LocalizationService::GetCurrentLanguage());
}

std::string LinksRepository::GetLink(std::string_view filename) {
  std::string link = FindIn(Links(), filename);
  if (link.empty()) {
    Platform::Log::Warning("stories: no audio address holds " + std::string(filename));
  }
  return link;
}

bool LinksRepository::Configure(std::vector<std::string> links) {
  if (links.empty()) {
    Configured().clear();
    return false;
  }
  for (const std::string& link : links) {
    if (!IsWebAddress(link)) {
      Platform::Log::Warning(
          "stories: the configured audio addresses must be http or https; the built-in "
          "narration stays");
      return false;
    }
  }
  for (const std::string& name : StoryAudioLinks::PageNames()) {
    // The lookup takes the first address containing the name, so the address it would find
    // must be that very page: a list without page 1 would otherwise play page 10 for it.
    if (!FindIn(links, name).ends_with("/" + name + ".ogg")) {
      Platform::Log::Warning("stories: the configured audio addresses lack " + name +
                             "; the built-in narration stays");
      return false;
    }
  }
  Configured() = std::move(links);
  return true;
}

std::vector<std::string> LinksRepository::ParseSetting(std::string_view text) {
  std::vector<std::string> links;
  std::string current;
  for (const char c : text) {
    if (c == ' ' || c == ',' || c == '\n' || c == '\r' || c == '\t') {
      if (!current.empty()) links.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) links.push_back(std::move(current));
  return links;
}

}  // namespace Application::Core::Domain::Content
