#pragma once

namespace Morvane::Experiments {

// Who takes part in an experiment: every device, or only devices new to experiments.
enum class ExperimentAudience { Any = 0, New = 1 };

}  // namespace Morvane::Experiments
