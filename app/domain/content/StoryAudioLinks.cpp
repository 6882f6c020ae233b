/*
 * Derives both the default narration addresses and the list of page names from one ordered table.
 * Defaults resolves each entry to a file path and encodes it as an address, while PageNames drops
 * repeats.
 */
#include "app/domain/content/StoryAudioLinks.h"

#include <algorithm>
#include <iterator>

#include "app/domain/content/StoryNarration.h"

namespace Application::Core::Domain::Content {
namespace {

struct PageRef {
  const char* storyId;
  int page;
};

// A new story or page must be added here to get an address. An entry goes before any whose name
// contains its own, as page 1 does before page 10.
constexpr PageRef kOrder[] = {
    {"1", 1}, {"1", 10}, {"1", 11}, {"1", 2}, {"1", 3}, {"1", 4}, {"1", 5}, {"1", 6},
    {"1", 7}, {"1", 8},  {"1", 9},  {"2", 1}, {"2", 2}, {"2", 3}, {"2", 4}, {"2", 5},
    {"2", 6}, {"3", 5},  {"3", 1},  {"3", 2}, {"3", 3}, {"3", 4}, {"3", 5}, {"4", 1},
    {"4", 2}, {"4", 3},  {"4", 4},  {"4", 5}, {"5", 1}, {"5", 2}, {"5", 3}, {"5", 4},
};

// The slash is kept unencoded so that the path keeps its folders.
bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::vector<std::string> StoryAudioLinks::Defaults(Morvane::Localizations::Language language) {
  std::vector<std::string> links;
  links.reserve(std::size(kOrder));
  for (const PageRef& ref : kOrder) {
    links.push_back(FileUrl(StoryNarration::PathOf(ref.storyId, ref.page, language)));
  }
  return links;
}

std::vector<std::string> StoryAudioLinks::PageNames() {
  std::vector<std::string> names;
  for (const PageRef& ref : kOrder) {
    std::string name = StoryNarration::PageName(ref.storyId, ref.page);
    // Story 3 page 5 stands in the table twice, so its second entry is skipped here.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

std::string StoryAudioLinks::FileUrl(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char byte : std::filesystem::absolute(path).generic_string()) {
    const auto c = static_cast<unsigned char>(byte);
    if (IsUnreserved(c)) {
      url += byte;
    } else {
      url += '%';
      // High four bits first, then the low four: a space, byte 0x20, becomes %20.
      url += kHex[c >> 4];
      url += kHex[c & 0x0f];
    }
  }
  return url;
}

}  // namespace Application::Core::Domain::Content
