/*
 * Returns a list of learnings, adding a quote at the front unless the first one is already from
 * today.
 */
#include "app/widgets/learnings/DailyLearning.h"

#include <algorithm>

#include "app/domain/tracks/CalendarDay.h"

namespace Application::Core::View::Widgets::Learnings {

using Domain::Learnings::LearningType;
using Domain::Learnings::OwnLearning;

bool DailyLearning::IsToday(const Morvane::Utils::DateTime& date) {
  return Domain::Tracks::CalendarDay::Of(date) ==
         Domain::Tracks::CalendarDay::Of(Morvane::Utils::DateTime::Now());
}

DailyLearning::Learnings DailyLearning::Ensure(const GetOwnLearnings& getAll,
                                               const AddLearning& add,
                                               std::optional<LearningType> only) {
  Learnings learnings = getAll();
  if (only) {
    // Filtering comes before the date test, so an item of another type received today doesn't
    // count as today's.
    std::erase_if(learnings, [type = *only](const OwnLearning& learning) {
      return learning.GetLearning()->GetType() != type;
    });
  }
  // Looking at the front alone is enough only because getAll returns the newest first.
  if (!learnings.empty() && IsToday(learnings.front().GetDate())) return learnings;
  // When add gives no result, the list goes back as it was and may be empty.
  if (std::optional<Actions::AddLearning::Result> added = add(LearningType::Quote)) {
    learnings.insert(learnings.begin(), added->learning);
  }
  return learnings;
}

}  // namespace Application::Core::View::Widgets::Learnings
