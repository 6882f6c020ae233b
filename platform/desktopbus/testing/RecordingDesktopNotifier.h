#pragma once

#include <string>
#include <vector>

#include "platform/desktopbus/DesktopNotifier.h"

namespace Platform::Testing {

// The desktop's notification centre in memory: what was shown, and a click a test can make.
class RecordingDesktopNotifier : public DesktopNotifier {
 public:
  struct Shown {
    std::string title;
    std::string body;
    std::string data;
  };

  bool available = true;
  std::vector<Shown> shown;

  bool IsAvailable() override { return available; }
  bool Show(const std::string& title, const std::string& body, const std::string& data) override {
    if (!available) return false;
    shown.push_back({title, body, data});
    return true;
  }
  void OnActivated(Activated handler) override { activated_ = std::move(handler); }
  void Poll() override {}
  int OpenCount() const override { return static_cast<int>(shown.size()) - clicks_; }

  // A click on the notification shown `index`-th.
  void Click(size_t index) {
    ++clicks_;
    if (activated_) activated_(shown.at(index).data);
  }

 private:
  Activated activated_;
  int clicks_ = 0;
};

}  // namespace Platform::Testing
