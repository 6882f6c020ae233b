#pragma once

#include <functional>
#include <string>
#include <vector>

#include "libs/experiments/ExperimentAudience.h"

namespace Morvane::Experiments {

// Puts the device in one segment of an experiment, once, and keeps it. A forced segment (a
// remote value) overrides the stored one for as long as it is not empty. No screen varies by
// segment yet; the segment is assigned, stored and readable.
class ExperimentService {
 public:
  using ForceSegment = std::function<std::string()>;
  using ForceIsNew = std::function<bool()>;

  // Without `forceSegment` nothing is forced; without `forceIsNew` the audience repository
  // decides. A device outside the audience, or an experiment without segments, gets "none".
  std::string Initialize(const std::string& experiment, const std::vector<std::string>& segments,
                         ExperimentAudience audience, ForceSegment forceSegment = {},
                         ForceIsNew forceIsNew = {});
  // The forced segment when not empty (asked anew each call), else the stored one, else "".
  std::string GetSegment() const;

  const std::string& Experiment() const { return experiment_; }

 private:
  std::string DrawSegment() const;

  std::string experiment_;
  std::vector<std::string> segments_;
  ExperimentAudience audience_ = ExperimentAudience::Any;
  ForceSegment forceSegment_ = [] { return std::string(); };
  ForceIsNew forceIsNew_;
};

}  // namespace Morvane::Experiments
