#pragma once

#include <memory>
#include <string>

#include "libs/analytics/AnalyticsService.h"
#include "libs/configurations/ConfigurationService.h"
#include "libs/experiments/ExperimentService.h"

namespace Application::Core::Infra::Initializers {

// Assigns the device to the "none" experiment ("control" or "variant", any audience). A
// non-empty remote setting "force_experiment_none" overrides the drawn segment. The analytics
// service is taken first so that it exists before the experiment service.
class InitializeExperiment {
 public:
  static constexpr const char* kExperiment = "none";
  static constexpr const char* kForceKey = "force_experiment_none";

  InitializeExperiment(
      std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics,
      std::shared_ptr<Morvane::Experiments::ExperimentService> experiments,
      std::shared_ptr<Morvane::Configurations::ConfigurationService> configuration);

  // The segment in force.
  std::string Execute();

 private:
  std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics_;
  std::shared_ptr<Morvane::Experiments::ExperimentService> experiments_;
  std::shared_ptr<Morvane::Configurations::ConfigurationService> configuration_;
};

}  // namespace Application::Core::Infra::Initializers
