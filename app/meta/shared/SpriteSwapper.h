#pragma once

#include <string>

#include "app/meta/shared/Swapper.h"

namespace Application::Meta::Shared {

// Changes the picture on its own node by a toggle's state (resource paths of SVG or PNG files).
class SpriteSwapper : public Swapper {
 public:
  std::string enabledSprite;
  std::string disabledSprite;

  void Swap(bool isEnabled) override;
};

}  // namespace Application::Meta::Shared
