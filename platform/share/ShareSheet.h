#pragma once

#include "platform/share/ShareRequest.h"

namespace Platform {

// The system's share sheet. Opening it is all the app asks: what the person then picks, and
// whether it works, is the sheet's business and is never reported back.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void Open(const ShareRequest& request) = 0;
};

}  // namespace Platform
