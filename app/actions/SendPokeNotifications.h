#pragma once

#include <memory>

#include "app/actions/GetDailyTrack.h"

namespace Application::Core::Actions {

// Rebuilds the evening reminders to check in: every reminder sent earlier is cancelled, then
// one is scheduled for 21:00 today (unless that has passed or today's check-in is done) and one
// for 21:00 on each of the next 30 days. The texts are those of the language in use now.
class SendPokeNotifications {
 public:
  static constexpr const char* kChannel = "poke";
  static constexpr int kReminderHour = 21;
  static constexpr int kDaysAhead = 30;

  explicit SendPokeNotifications(std::shared_ptr<GetDailyTrack> getDailyTrack);

  void Execute() const;

 private:
  std::shared_ptr<GetDailyTrack> getDailyTrack_;
};

}  // namespace Application::Core::Actions
