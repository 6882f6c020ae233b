#pragma once

namespace Morvane::Experiments {

// Whether this device is new to experiments, remembered under "experiment_audience".
class AudienceRepository {
 public:
  // True the first time it is asked on this device; it marks the device as seen either way.
  static bool IsNew();
};

}  // namespace Morvane::Experiments
