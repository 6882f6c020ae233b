#include "app/domain/activities/RainMix.h"

#include <algorithm>
#include <cmath>

namespace Application::Core::Domain::Activities {

// Layers count from 0, hence the + 1: strength 2.5 sounds layers 0 and 1, while layer 2 needs 3.
bool RainMix::IsLayerAudible(int layer, double rainStrength) { return rainStrength >= layer + 1; }

double RainMix::DropsPerSecond(double rainStrength) {
  return std::max(0.0, rainStrength) * kDropsPerStrength;
}

bool RainMix::Thunders(double thunderStrength, const std::function<int(int, int)>& draw) {
  // The fraction is dropped, so 2.9 draws from 0 to 2, a one in three chance.
  const int top = std::max(0, static_cast<int>(std::trunc(thunderStrength)));
  return draw(0, top) == 0;
}

}  // namespace Application::Core::Domain::Activities
