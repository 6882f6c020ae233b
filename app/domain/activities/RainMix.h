#pragma once

#include <functional>

namespace Application::Core::Domain::Activities {

// How the rain screen's two sliders turn into sound and drops.
//
// Rain strength r switches the six layers on one by one: layer k (0 to 5) sounds once r reaches
// k + 1, so 0 is silence and 6 is every layer; drops fall at r x 5 a second. Thunder strength t
// is rolled every three seconds: a draw from 0 to t (truncated) thunders when it comes up 0, so
// 0 thunders at every roll and n about once in n + 1 rolls.
class RainMix {
 public:
  static constexpr int kLayers = 6;
  static constexpr double kDropsPerStrength = 5;
  static constexpr double kThunderRollSeconds = 3;
  static constexpr double kFlashAfterSeconds = 1;

  static bool IsLayerAudible(int layer, double rainStrength);
  static double DropsPerSecond(double rainStrength);
  // `draw(0, n)` returns a uniform integer from 0 to n; negative strengths count as 0.
  static bool Thunders(double thunderStrength, const std::function<int(int, int)>& draw);
};

}  // namespace Application::Core::Domain::Activities
