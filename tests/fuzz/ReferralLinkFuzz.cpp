// A campaign link the app was opened through, the tags read from it, and those tags on their way
// to the event-analytics service as user properties: each must reach the batch's JSON.
#include <cctype>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "libs/analytics/AmplitudeEventLogger.h"
#include "libs/firebase/ReferralLink.h"
#include "libs/storage/StorageService.h"
#include "platform/analytics/HttpV2EventTransport.h"
#include "platform/analytics/testing/RecordingEventAnalyticsTransport.h"
#include "platform/preferences/MemoryPreferencesStore.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// One logger for the whole run: it reads the device id once, as the app does at start.
Morvane::Analytics::AmplitudeEventLogger& Logger(
    Platform::Testing::RecordingEventAnalyticsTransport*& transport) {
  static auto recording = std::make_shared<Platform::Testing::RecordingEventAnalyticsTransport>();
  // The device id it reads comes from a store of its own, never from the user's.
  static const auto previous =
      Morvane::Storage::StorageService::Use(std::make_shared<Platform::MemoryPreferencesStore>());
  (void)previous;
  static Morvane::Analytics::AmplitudeEventLogger logger(recording, 100);
  transport = recording.get();
  return logger;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  const Morvane::FirebaseW::ReferralLink link{std::string(Fuzz::Text(data, size))};
  const auto& tags = link.Tags();
  if (tags.empty() || tags.front().key != "utm_link" || tags.front().value != link.Value())
    std::abort();
  for (const auto& tag : tags) {
    for (const unsigned char c : tag.key)
      if (std::isupper(c)) std::abort();
    if (tag.key != "utm_link" && (tag.value.empty() || tag.value.find('&') != std::string::npos))
      std::abort();
  }
  if (!link.GetTag("UTM_LINK")) std::abort();
  (void)link.GetTag("utm_campaign");

  Platform::Testing::RecordingEventAnalyticsTransport* transport = nullptr;
  auto& logger = Logger(transport);
  for (const auto& tag : tags) {
    transport->events.clear();
    logger.SetProperty(tag.key, tag.value);
    if (transport->events.size() != 1) std::abort();
    const nlohmann::json event = nlohmann::json::parse(
        Platform::HttpV2EventTransport::EncodeEvent(transport->events.front()), nullptr, false);
    if (!event.is_object() || !event["user_properties"]["$set"].contains(tag.key)) std::abort();
  }
  return 0;
}
