/*
 * Turns each analytics call into one record and hands it to the transport straight away. Ordinary
 * events and user-property updates share Send: the first fill the event properties, the second the
 * user properties, and the unused side is an empty JSON object. The SetProperty overloads wrap
 * their value in a Properties object and go through SetProperties. Device id, session id and the
 * sampling decision are fixed at construction.
 */
#include "libs/analytics/AmplitudeEventLogger.h"

#include "core/time/Clock.h"
#include "libs/analytics/PropertiesJson.h"
#include "libs/app/IdGeneratorUtils.h"
#include "libs/app/UniqueDeviceIdentifierUtils.h"

namespace Morvane::Analytics {
namespace {

// There are 10,000 ticks of 100 nanoseconds in a millisecond.
std::int64_t NowMilliseconds() { return Platform::Clock::Current().NowUnixTicks() / 10'000; }

std::string SetUserProperties(const nlohmann::ordered_json& values) {
  nlohmann::ordered_json set;
  // Setting is_sampled to true, for instance, gives {"$set":{"is_sampled":true}}.
  set["$set"] = values;
  return PropertiesJson::Dump(set);
}

}  // namespace

// With a percentage of 40, a device number ending in 37 is sampled and one ending in 40 is not.
// The transport must not be null, since Send uses it without checking.
AmplitudeEventLogger::AmplitudeEventLogger(
    std::shared_ptr<Platform::EventAnalyticsTransport> transport, int samplePercentage)
    : transport_(std::move(transport)),
      isSampled_(Utils::UniqueDeviceIdentifierUtils::GetAsInt() % 100 < samplePercentage),
      deviceId_(Utils::UniqueDeviceIdentifierUtils::GetAsString()),
      sessionId_(NowMilliseconds()) {}

void AmplitudeEventLogger::Send(const std::string& type, const std::string& eventProperties,
                                const std::string& userProperties) {
  Platform::AnalyticsEventRecord record;
  record.deviceId = deviceId_;
  record.eventType = type;
  record.eventPropertiesJson = eventProperties;
  record.userPropertiesJson = userProperties;
  record.timeMilliseconds = NowMilliseconds();
  record.sessionId = sessionId_;
  // Made anew for each call, so that two events with equal names and properties still count as
  // two.
  record.insertId = Utils::IdGeneratorUtils::Generate();
  transport_->Send(record);
}

void AmplitudeEventLogger::SampleEvent(const std::string& name,
                                       const std::optional<Utils::Properties>& properties) {
  // IsSampled() is not consulted here; AnalyticsService::SampleEvent does that before calling. An
  // event that arrives is sent like any other.
  LogEvent(name, properties);
}

void AmplitudeEventLogger::LogEvent(const std::string& name,
                                    const std::optional<Utils::Properties>& properties) {
  // Missing properties become an empty object, because a default-constructed JSON value would be
  // dumped as "null".
  const auto json =
      properties ? PropertiesJson::Object(*properties) : nlohmann::ordered_json::object();
  Send(name, PropertiesJson::Dump(json), "{}");
}

void AmplitudeEventLogger::SetProperties(const Utils::Properties& properties) {
  Send("$identify", "{}", SetUserProperties(PropertiesJson::Object(properties)));
}

void AmplitudeEventLogger::SetProperty(const std::string& property, bool value) {
  // Each single property costs an "$identify" event of its own; setting several through one
  // SetProperties call sends just one.
  SetProperties(Utils::Properties().Set(property, value));
}

void AmplitudeEventLogger::SetProperty(const std::string& property, const std::string& value) {
  SetProperties(Utils::Properties().Set(property, value));
}

void AmplitudeEventLogger::SetProperty(const std::string& property, const Utils::DateTime& value) {
  SetProperties(Utils::Properties().Set(property, value));
}

void AmplitudeEventLogger::SetProperty(const std::string& property,
                                       const std::vector<std::string>& value) {
  SetProperties(Utils::Properties().Set(property, value));
}

}  // namespace Morvane::Analytics
