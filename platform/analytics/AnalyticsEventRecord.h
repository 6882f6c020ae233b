#pragma once

#include <cstdint>
#include <string>

namespace Platform {

// One event in the event-analytics service's batch form. The property members hold JSON
// object texts, already encoded by the logger.
struct AnalyticsEventRecord {
  std::string deviceId;
  std::string eventType;
  std::string eventPropertiesJson = "{}";
  std::string userPropertiesJson = "{}";
  std::int64_t timeMilliseconds = 0;
  std::int64_t sessionId = 0;
  std::string insertId;
};

}  // namespace Platform
