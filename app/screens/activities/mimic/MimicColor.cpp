/*
 * Lights one colour button, with a beat, a fade and a tone, and turns its presses into a stream of
 * colour numbers. MimicView calls Highlight both when showing the sequence and when the user taps.
 */
#include "app/screens/activities/mimic/MimicColor.h"

#include <stdexcept>

#include "libs/sounds/SoundService.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Mimic {

using Morvane::Utils::UI::AnimationExtensions;

void MimicColor::OnShow() {
  if (!button || !audioSource) throw std::logic_error("MimicColor is missing a layout field");
  GetNode().SetAlpha(kRestAlpha);
  GetNode().SetScale(1);
}

void MimicColor::Highlight() {
  ++highlights_;
  Engine::Node& node = GetNode();
  // Back to rest first, so a beat that starts during the last one does not grow from its peak.
  node.SetScale(1);
  Own(AnimationExtensions::Beat(node, 0, kBeatSeconds, kBeatScale));
  // The fade runs from full opacity down to 0.7 over 0.4 s, twice the beat's 0.2 s.
  Own(AnimationExtensions::TweenTransparency(node, 1, kRestAlpha, 2 * kBeatSeconds));
  if (tone && Morvane::Sounds::SoundService::IsSoundEnabled()) {
    auto& player = *audioSource->Player();
    player.Stop();
    player.SetClip(tone);
    player.Play();
  }
}

Morvane::Reactivex::Observable<int> MimicColor::OnClick() const {
  // The number is copied when OnClick is called, so colorId must be set before then.
  return button->OnClick().Map([id = colorId](Engine::Button::Unit) { return id; });
}

}  // namespace Application::Core::View::Screens::Activities::Mimic
