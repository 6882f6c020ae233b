#pragma once

namespace Morvane::Utils::UI {

// Something on a safe-area node that needs extra room at an edge (an advertising banner, for
// one), in canvas units. A SafeAreaFixer adds the top and bottom values to its insets; left and
// right are asked for by the contract but not applied.
class SafeAreaModifier {
 public:
  virtual ~SafeAreaModifier() = default;
  virtual int GetAdditionalSafeAreaTop() = 0;
  virtual int GetAdditionalSafeAreaBottom() = 0;
  virtual int GetAdditionalSafeAreaLeft() = 0;
  virtual int GetAdditionalSafeAreaRight() = 0;
};

}  // namespace Morvane::Utils::UI
