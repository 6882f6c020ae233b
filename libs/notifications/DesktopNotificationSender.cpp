/*
 * Keeps the desktop's reminders as one JSON array in the store. Outside a run of changes, Send and
 * CancelScheduled read the whole list, alter it and write it back. Between BeginChanges and the
 * matching EndChanges they work on pending_ instead, and the outermost EndChanges writes the
 * result. TakeDue and NextDue go by the stored list, so they do not see changes still held in a
 * run.
 */
#include "libs/notifications/DesktopNotificationSender.h"

#include <algorithm>
#include <map>

#include "core/log/Log.h"
#include "core/time/Clock.h"
#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonParseError.h"
#include "libs/storage/json/JsonWriter.h"

namespace Morvane::Notifications {
namespace {

namespace Json = Storage::Json;
using Storage::StorageService;

DesktopReminder ReadReminder(const Json::JsonObject& object) {
  std::optional<std::string> id = object.GetString("id");
  std::optional<std::string> channel = object.GetString("channel");
  // The exception leaves the loop in Schedule, so one bad entry rejects the whole array instead of
  // being skipped.
  if (!id || !channel) throw Json::JsonParseError("a reminder needs an id and a channel");
  std::string text = object.GetStringOr("text", "");
  // Save omits data equal to the text, so a missing member is restored from the text; the copy is
  // made before text is moved from below.
  std::string data = object.GetStringOr("data", text);
  return DesktopReminder{std::move(*id),  std::move(*channel), object.GetStringOr("title", ""),
                         std::move(text), std::move(data),     object.GetInt64("fire_at")};
}

std::int64_t NowSeconds() {
  return Platform::Clock::Current().NowUnixTicks() / Platform::Clock::kTicksPerSecond;
}

}  // namespace

DesktopNotificationSender::DesktopNotificationSender(std::optional<std::string> openedWith)
    : openedWith_(std::move(openedWith)) {}

std::vector<DesktopReminder> DesktopNotificationSender::Schedule() {
  return Storage::StoredDocument::Read(
      kScheduleKey, "[]",
      [](const Json::JsonDocument& document) {
        std::vector<DesktopReminder> reminders;
        for (Json::JsonValue item : document.Root().AsArray())
          reminders.push_back(ReadReminder(item.AsObject()));
        return reminders;
      },
      std::vector<DesktopReminder>{});
}

bool DesktopNotificationSender::Save(const std::vector<DesktopReminder>& reminders) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const DesktopReminder& reminder : reminders) {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["id"] = reminder.id;
    json["channel"] = reminder.channel;
    json["title"] = reminder.title;
    json["text"] = reminder.text;
    // A reminder's data is its body: it is written once, and only a different one is kept.
    if (reminder.data != reminder.text) json["data"] = reminder.data;
    json["fire_at"] = reminder.fireAt;
    array.push_back(std::move(json));
  }
  return StorageService::SaveString(kScheduleKey, Json::JsonWriter::Write(array));
}

void DesktopNotificationSender::BeginChanges() {
  // Nested runs only raise the depth; reloading here would drop what the outer run has changed so
  // far.
  if (changes_++ > 0) return;
  pending_ = Schedule();
  pendingLastId_ = LastId();
  changed_ = false;
}

bool DesktopNotificationSender::EndChanges() {
  // An inner end, say depth 2 to 1, answers true although nothing is written yet; only the
  // outermost result tells whether the changes were kept. A call without a run is harmless.
  if (changes_ == 0 || --changes_ > 0) return true;
  // The last id goes first: if the schedule write then fails, some numbers are skipped, but none
  // is given out twice.
  const bool saved =
      !changed_ || (StorageService::SaveInt(kLastIdKey, pendingLastId_) && Save(pending_));
  pending_.clear();
  return saved;
}

// A last id of another kind or below zero starts the count again rather than going negative.
std::int32_t DesktopNotificationSender::LastId() {
  const std::int32_t last = StorageService::GetInt(kLastIdKey, 0);
  // INT32_MAX also restarts the count, since callers add 1 and would overflow; the next id is then
  // 1.
  return last < 0 || last == INT32_MAX ? 0 : last;
}

std::string DesktopNotificationSender::Send(const std::string& channelId, const std::string& title,
                                            const std::string& text, Utils::TimeSpan fireTime,
                                            const std::string& data) {
  // Each part drops its fraction separately: at 1000.7 s with a delay of 2.5 s, the reminder is
  // due at 1002.
  const std::int64_t fireAt = NowSeconds() + fireTime.Ticks() / Platform::Clock::kTicksPerSecond;
  // In a run the list is moved out of pending_, so every path from here must move it back.
  std::vector<DesktopReminder> reminders = changes_ > 0 ? std::move(pending_) : Schedule();
  const std::int32_t last = changes_ > 0 ? pendingLastId_ : LastId();
  const std::string id = std::to_string(last + 1);
  // The replacement gets a new id and goes to the end; the replaced reminder's id then matches
  // nothing.
  std::erase_if(reminders, [&](const DesktopReminder& waiting) {
    return waiting.channel == channelId && waiting.fireAt == fireAt;
  });
  reminders.push_back({id, channelId, title, text, data, fireAt});
  if (changes_ > 0) {
    pending_ = std::move(reminders);
    pendingLastId_ = last + 1;
    changed_ = true;
    return id;
  }
  if (!StorageService::SaveInt(kLastIdKey, last + 1) || !Save(reminders)) return "";
  return id;
}

void DesktopNotificationSender::CancelScheduled(const std::string& notificationId) {
  std::vector<DesktopReminder> reminders = changes_ > 0 ? std::move(pending_) : Schedule();
  const size_t removed = std::erase_if(
      reminders,
      [&notificationId](const DesktopReminder& waiting) { return waiting.id == notificationId; });
  if (changes_ > 0) {
    pending_ = std::move(reminders);
    // Once set, the flag stays set, so a later cancel that finds nothing cannot suppress the
    // write.
    changed_ = changed_ || removed > 0;
  } else if (removed > 0) {
    Save(reminders);
  }
}

// For example, with A due at 100, B at 150, A at 200 and B at 300, a call at 250 returns A's 200
// and B's 150 and leaves B's 300 stored.
std::vector<DesktopReminder> DesktopNotificationSender::TakeDue(std::int64_t nowUnixSeconds) {
  std::vector<DesktopReminder> reminders = Schedule();
  std::map<std::string, DesktopReminder> latest;
  std::vector<std::string> order;
  for (const DesktopReminder& reminder : reminders) {
    if (reminder.fireAt > nowUnixSeconds) continue;
    auto [at, added] = latest.try_emplace(reminder.channel, reminder);
    if (added) {
      order.push_back(reminder.channel);
    } else if (reminder.fireAt >= at->second.fireAt) {
      at->second = reminder;
    }
  }
  if (order.empty()) return {};
  // This test must stay the exact opposite of the skip above, or a reminder could be removed
  // without being considered for showing.
  std::erase_if(reminders, [nowUnixSeconds](const DesktopReminder& reminder) {
    return reminder.fireAt <= nowUnixSeconds;
  });
  if (!Save(reminders)) {
    Platform::Log::Warning("Due reminders are left waiting: the schedule could not be written.");
    return {};
  }
  std::vector<DesktopReminder> due;
  // The map sorts by channel name; order restores the sequence in which channels first appeared
  // among the due reminders.
  for (const std::string& channel : order) due.push_back(latest.at(channel));
  return due;
}

// The result may lie in the past when an overdue reminder has not been taken yet.
std::optional<std::int64_t> DesktopNotificationSender::NextDue() {
  std::optional<std::int64_t> next;
  for (const DesktopReminder& reminder : Schedule())
    if (!next || reminder.fireAt < *next) next = reminder.fireAt;
  return next;
}

}  // namespace Morvane::Notifications
