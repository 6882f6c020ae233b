#pragma once

#include "platform/urls/UrlOpener.h"

namespace Platform {

// The desktop's opener: the system's default browser or the app registered for the link's
// scheme. A link the system cannot open is logged and otherwise ignored.
class SdlUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override;
};

}  // namespace Platform
