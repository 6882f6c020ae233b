#pragma once

#include <string>
#include <vector>

#include "app/domain/learnings/LearningType.h"
#include "app/domain/learnings/OwnLearning.h"

namespace Bench {

// The learnings done the plain way, as the baseline of the benchmarks: every catalogue lookup
// scans the catalogue, every step parses the whole stored list again, every check-in is turned
// into an object to take the newest five, and the list is written back whole.
class LiteralLearnings {
 public:
  static std::vector<Application::Core::Domain::Learnings::OwnLearning> GetAll();
  static std::vector<std::string> GetAllIds(
      Application::Core::Domain::Learnings::LearningType type);
  static void Add(const Application::Core::Domain::Learnings::OwnLearning& learning);
  static void AddLearning(Application::Core::Domain::Learnings::LearningType type);
};

}  // namespace Bench
