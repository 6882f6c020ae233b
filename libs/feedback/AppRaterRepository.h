#pragma once

namespace Morvane::Feedback {

// The rating prompt's score and whether the person has rated, kept directly in the preferences
// and flushed at every write. "rate_rated" is written by the platform's own rating flow, never
// here.
class AppRaterRepository {
 public:
  static constexpr const char* kScoreKey = "rate_score";
  static constexpr const char* kRatedKey = "rate_rated";

  static int GetScore();
  static void SetScore(int score);
  static bool HasRated();
};

}  // namespace Morvane::Feedback
