#pragma once

namespace Application::Core::View::Widgets::ReadAloud {

// "Speak what I touch": while the person has it on, the name of each control they focus or
// press is said with the read-aloud voice, for machines without a screen reader. Installed once
// on the stage; the stored switch is read at each control, so turning it on works at once.
class SpeakWhatITouch {
 public:
  static void Install();
};

}  // namespace Application::Core::View::Widgets::ReadAloud
