#pragma once

namespace Application::Core::Domain::Accessibility {

// "Speak what I touch": whether the name of each control a person focuses or presses is said
// aloud with the read-aloud voice, for machines without a screen reader. Off until chosen.
class SpeakTouch {
 public:
  static constexpr const char* kKey = "speak_touch";
  static bool IsEnabled();
  static bool SetEnabled(bool on);
};

}  // namespace Application::Core::Domain::Accessibility
