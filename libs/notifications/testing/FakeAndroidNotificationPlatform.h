/*
 * Plays the phone's part in tests: a test sets the public fields to choose what the queries
 * answer, and reads them to see what was asked. Scheduling files a notification under the next id
 * and cancelling takes it out again, so the map holds what is still pending, while the cancelled
 * lists keep the history. Nothing fires by itself.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "libs/notifications/AndroidNotificationPlatform.h"

namespace Morvane::Notifications::Testing {

// The phone's notification facility in memory: channels, what is scheduled and what was
// cancelled, with ids counting from 1.
class FakeAndroidNotificationPlatform : public AndroidNotificationPlatform {
 public:
  std::string model = "Pixel 7";
  std::string system = "Android OS 14 / API-34";
  std::vector<Channel> channels;
  std::map<int, Scheduled> scheduled;
  std::vector<int> cancelledScheduled;
  std::vector<int> cancelledDisplayed;
  std::optional<std::string> openingData;
  int nextId = 1;

  std::string DeviceModel() const override { return model; }
  std::string OperatingSystem() const override { return system; }
  bool HasChannel(const std::string& channelId) const override {
    for (const Channel& channel : channels)
      if (channel.id == channelId) return true;
    return false;
  }
  // Registering the same channel twice leaves two entries, as no check is made here.
  void RegisterChannel(const Channel& channel) override { channels.push_back(channel); }
  int Schedule(const std::string&, const Scheduled& notification) override {
    // The first call files under 1, returns 1 and leaves nextId at 2. Cancelling does not give an
    // id back.
    scheduled[nextId] = notification;
    return nextId++;
  }
  void CancelScheduled(int id) override {
    // Logged even when the id was never scheduled; erase then does nothing.
    cancelledScheduled.push_back(id);
    scheduled.erase(id);
  }
  void CancelDisplayed(int id) override { cancelledDisplayed.push_back(id); }
  std::optional<std::string> OpeningData() const override { return openingData; }
};

}  // namespace Morvane::Notifications::Testing
