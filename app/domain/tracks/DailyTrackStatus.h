#pragma once

namespace Application::Core::Domain::Tracks {

// How a day reads in the journal. "harm_yes" answers that the day was harm-free, "harm_no" that
// the person harmed; a past day without an answer counts as harm-free.
enum class DailyTrackStatus { NoHarmed = 0, Harmed = 1, Today = 2, Future = 3 };

}  // namespace Application::Core::Domain::Tracks
