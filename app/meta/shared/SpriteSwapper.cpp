/*
 * Points the image on the swapper's own node at one of two paths; a node without an image is left
 * alone.
 */
#include "app/meta/shared/SpriteSwapper.h"

#include "platform/engine/Image.h"
#include "platform/engine/Node.h"

namespace Application::Meta::Shared {

void SpriteSwapper::Swap(bool isEnabled) {
  if (auto* image = GetNode().GetComponent<Engine::Image>())
    image->SetSource(isEnabled ? enabledSprite : disabledSprite);
}

}  // namespace Application::Meta::Shared
