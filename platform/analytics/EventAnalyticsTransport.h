#pragma once

#include "platform/analytics/AnalyticsEventRecord.h"

namespace Platform {

// Carries events to the event-analytics service. Send never blocks on the network and never
// fails towards the caller: delivery is the transport's business.
class EventAnalyticsTransport {
 public:
  virtual ~EventAnalyticsTransport() = default;
  virtual void Send(const AnalyticsEventRecord& event) = 0;
};

}  // namespace Platform
