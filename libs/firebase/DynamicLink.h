#pragma once

#include <string>

#include "libs/firebase/UrlDecoding.h"

namespace Morvane::FirebaseW {

// A received link, percent-decoded with "+" read as a space.
struct DynamicLink {
  explicit DynamicLink(const std::string& text) : url(UrlDecoding::Decode(text)) {}

  std::string url;

  bool operator==(const DynamicLink& other) const { return url == other.url; }
};

}  // namespace Morvane::FirebaseW
