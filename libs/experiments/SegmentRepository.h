#pragma once

#include <optional>
#include <string>

namespace Morvane::Experiments {

// The segment this device was put in, per experiment, under "experiment_" + the experiment.
class SegmentRepository {
 public:
  static std::optional<std::string> Get(const std::string& experiment);
  static bool Has(const std::string& experiment);
  static void Save(const std::string& experiment, const std::string& segment);
};

}  // namespace Morvane::Experiments
