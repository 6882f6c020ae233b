#pragma once

#include <optional>
#include <string>
#include <vector>

#include "libs/firebase/ReferralLinkTag.h"

namespace Morvane::FirebaseW {

// A campaign link and the tags read from it: "utm_link" (the whole link) always, then each of
// "utm_id", "utm_campaign", "utm_source", "utm_medium" found in it. The parameter search is not
// anchored, so a longer name ending in one of these (say "xutm_id") also counts.
class ReferralLink {
 public:
  // Percent-decodes `text` once more.
  explicit ReferralLink(const std::string& text);

  const std::string& Value() const { return value_; }
  const std::vector<ReferralLinkTag>& Tags() const { return tags_; }
  // The first tag with the key, compared lower-cased.
  std::optional<ReferralLinkTag> GetTag(const std::string& key) const;
  bool HasTag(const std::string& key) const { return GetTag(key).has_value(); }

 private:
  std::string value_;
  std::vector<ReferralLinkTag> tags_;
};

}  // namespace Morvane::FirebaseW
