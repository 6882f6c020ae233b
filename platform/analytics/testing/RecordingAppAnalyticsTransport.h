#pragma once

#include <string>
#include <vector>

#include "platform/analytics/AppAnalyticsTransport.h"

namespace Platform::Testing {

// Records every call as one line ("event login {...}", "property fcm_token abc",
// "screen home", "collection on"), for tests that check what the app-analytics side sends.
class RecordingAppAnalyticsTransport : public AppAnalyticsTransport {
 public:
  explicit RecordingAppAnalyticsTransport(bool available = true) : available_(available) {}

  bool Available() const override { return available_; }
  void SetCollectionEnabled(bool enabled) override {
    calls.push_back(enabled ? "collection on" : "collection off");
  }
  void LogEvent(const std::string& name, const std::string& parametersJson) override {
    calls.push_back("event " + name + " " + parametersJson);
  }
  void SetUserProperty(const std::string& name, const std::string& value) override {
    calls.push_back("property " + name + " " + value);
  }
  void LogScreenView(const std::string& screenName) override {
    calls.push_back("screen " + screenName);
  }

  std::vector<std::string> calls;

 private:
  bool available_;
};

}  // namespace Platform::Testing
