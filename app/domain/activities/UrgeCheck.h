#pragma once

#include <optional>
#include <string>

namespace Application::Core::Domain::Activities {

// Decides when to ask "Has the urge passed?". Time spent on activity screens adds up; once at
// least a minute has gathered, the next return to the activities screen asks, at most once in
// ten minutes, and never while the stored "urge_check" switch (on by default) is off. Times
// are seconds on a steady clock the caller chooses (frame time); nothing here is stored except
// what the switch says. One per run (Instance()); tests make their own.
class UrgeCheck {
 public:
  static constexpr const char* kEnabledKey = "urge_check";
  static constexpr double kMinimumSeconds = 60;
  static constexpr double kQuietSeconds = 600;

  static UrgeCheck& Instance();
  // Forgets the run's gathered time and quiet period, as a new start would. For tests.
  static void Reset() { Instance() = UrgeCheck(); }

  // An activity screen came into view / went out of view.
  void ActivityShown(const std::string& id, double now);
  void ActivityHidden(double now);
  // Whether to ask now; asking resets the gathered time and starts the quiet period.
  bool TakeQuestion(double now);
  // The activity shown last, empty before any.
  const std::string& LastActivity() const { return lastActivity_; }
  double GatheredSeconds(double now) const;

  static bool IsEnabled();

 private:
  double gathered_ = 0;
  std::optional<double> shownSince_;
  std::optional<double> lastAsked_;
  std::string lastActivity_;
};

}  // namespace Application::Core::Domain::Activities
