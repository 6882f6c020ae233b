/*
 * A key and value pair whose constructor lower-cases the key and leaves the value alone.
 */
#pragma once

#include <string>

namespace Morvane::FirebaseW {

struct ReferralLinkTag {
  ReferralLinkTag(std::string tagKey, std::string tagValue);

  std::string key;  // lower-cased
  std::string value;

  bool operator==(const ReferralLinkTag&) const = default;
};

}  // namespace Morvane::FirebaseW
