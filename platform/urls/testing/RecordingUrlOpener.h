#pragma once

#include <string>
#include <vector>

#include "platform/urls/UrlOpener.h"

namespace Platform::Testing {

// Keeps every link in order, for tests.
class RecordingUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override { opened.push_back(url); }
  std::vector<std::string> opened;
};

}  // namespace Platform::Testing
