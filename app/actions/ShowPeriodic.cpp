#include "app/actions/ShowPeriodic.h"

namespace Application::Core::Actions {

bool ShowPeriodic::Execute() const { return false; }

}  // namespace Application::Core::Actions
