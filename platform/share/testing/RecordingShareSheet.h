#pragma once

#include <vector>

#include "platform/share/ShareSheet.h"

namespace Platform::Testing {

// Keeps every request in order, for tests.
class RecordingShareSheet : public ShareSheet {
 public:
  void Open(const ShareRequest& request) override { requests.push_back(request); }

  std::vector<ShareRequest> requests;
};

}  // namespace Platform::Testing
