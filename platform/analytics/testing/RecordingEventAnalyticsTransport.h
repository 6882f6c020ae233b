#pragma once

#include <vector>

#include "platform/analytics/EventAnalyticsTransport.h"

namespace Platform::Testing {

// Keeps every event it is given, for tests that check what the event-analytics logger sends.
class RecordingEventAnalyticsTransport : public EventAnalyticsTransport {
 public:
  void Send(const AnalyticsEventRecord& event) override { events.push_back(event); }

  std::vector<AnalyticsEventRecord> events;
};

}  // namespace Platform::Testing
