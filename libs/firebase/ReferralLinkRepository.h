#pragma once

#include <optional>
#include <string>

namespace Morvane::FirebaseW {

// The captured campaign link, kept for good under "referral_link".
class ReferralLinkRepository {
 public:
  static std::optional<std::string> Get();
  static void Save(const std::string& link);
};

}  // namespace Morvane::FirebaseW
