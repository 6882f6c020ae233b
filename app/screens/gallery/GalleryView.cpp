/*
 * Subscribes each button that the layout has set to one handler, which raises a shared count and
 * writes the button's name and the total into the status line.
 */
#include "app/screens/gallery/GalleryView.h"

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Gallery {

void GalleryView::OnShow() {
  for (auto [button, name] : {std::pair{primaryButton, "Primary"},
                              {secondaryButton, "Secondary"},
                              {textButton, "Text"}}) {
    if (!button) continue;
    OwnWhileShown(button->OnClick().Subscribe(
        [this, name = std::string(name)](Engine::Button::Unit) { Tapped(name); }));
  }
}

void GalleryView::Tapped(const std::string& name) {
  // Counted before the null check, so Taps() is right without a status label.
  ++taps_;
  if (status)
    status->SetText(name + " tapped, " + std::to_string(taps_) + (taps_ == 1 ? " tap" : " taps") +
                    " in all");
}

}  // namespace Application::Core::View::Screens::Gallery
