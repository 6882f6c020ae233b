#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/actions/learnings/AddLearning.h"
#include "app/domain/learnings/OwnLearning.h"

namespace Application::Core::View::Widgets::Learnings {

// The daily item rule the learnings screen and the home panels share: the first of them shown
// on a day hands out a new quote; the others see it and add nothing.
class DailyLearning {
 public:
  using Learnings = std::vector<Domain::Learnings::OwnLearning>;
  using GetOwnLearnings = std::function<Learnings()>;
  using AddLearning =
      std::function<std::optional<Actions::AddLearning::Result>(Domain::Learnings::LearningType)>;

  // The own learnings newest first (only those of `only` when given), with today's item first:
  // when the newest is not from today a quote is added. When the store refuses that write the
  // quote is still shown as today's, for this showing only.
  static Learnings Ensure(const GetOwnLearnings& getAll, const AddLearning& add,
                          std::optional<Domain::Learnings::LearningType> only = std::nullopt);

  // Whether the date falls on today's local calendar date.
  static bool IsToday(const Morvane::Utils::DateTime& date);
};

}  // namespace Application::Core::View::Widgets::Learnings
