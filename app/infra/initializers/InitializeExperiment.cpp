/*
 * Registers one two-way experiment with the experiment service and returns the segment that
 * service settles on. The analytics service is only stored here; Execute works with the other two.
 */
#include "app/infra/initializers/InitializeExperiment.h"

namespace Application::Core::Infra::Initializers {

InitializeExperiment::InitializeExperiment(
    std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics,
    std::shared_ptr<Morvane::Experiments::ExperimentService> experiments,
    std::shared_ptr<Morvane::Configurations::ConfigurationService> configuration)
    : analytics_(std::move(analytics)),
      experiments_(std::move(experiments)),
      configuration_(std::move(configuration)) {}

std::string InitializeExperiment::Execute() {
  // The override is passed as a function, so the experiment service reads the remote setting when
  // it calls it, not when this line runs. The function shares ownership of the configuration
  // service and doesn't refer to this object.
  return experiments_->Initialize(
      kExperiment, {"control", "variant"}, Morvane::Experiments::ExperimentAudience::Any,
      [configuration = configuration_] { return configuration->GetString(kForceKey, ""); });
}

}  // namespace Application::Core::Infra::Initializers
