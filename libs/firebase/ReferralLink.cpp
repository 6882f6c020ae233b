#include "libs/firebase/ReferralLink.h"

#include <algorithm>

#include "libs/firebase/UrlDecoding.h"

namespace Morvane::FirebaseW {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

constexpr const char* kParameters[] = {"utm_id", "utm_campaign", "utm_source", "utm_medium"};

// The first match of `name` "=([^&]+)" anywhere in the text. Written out rather than with
// std::regex, whose recursive matcher can exhaust the stack on a very long link from outside.
std::optional<std::string> FindParameter(const std::string& text, const std::string& name) {
  const std::string needle = name + "=";
  for (std::size_t at = text.find(needle); at != std::string::npos;
       at = text.find(needle, at + 1)) {
    const std::size_t begin = at + needle.size();
    const std::size_t end = std::min(text.find('&', begin), text.size());
    if (end > begin) return text.substr(begin, end - begin);
  }
  return std::nullopt;
}

}  // namespace

ReferralLinkTag::ReferralLinkTag(std::string tagKey, std::string tagValue)
    : key(Lower(std::move(tagKey))), value(std::move(tagValue)) {}

ReferralLink::ReferralLink(const std::string& text) : value_(UrlDecoding::Decode(text)) {
  tags_.emplace_back("utm_link", value_);
  for (const char* name : kParameters) {
    if (auto found = FindParameter(value_, name)) tags_.emplace_back(name, *found);
  }
}

std::optional<ReferralLinkTag> ReferralLink::GetTag(const std::string& key) const {
  const std::string wanted = Lower(key);
  for (const ReferralLinkTag& tag : tags_) {
    if (tag.key == wanted) return tag;
  }
  return std::nullopt;
}

}  // namespace Morvane::FirebaseW
