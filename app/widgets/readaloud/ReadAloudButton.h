#pragma once

#include <functional>
#include <string>

#include "libs/localizations/Language.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Image.h"

namespace Application::Core::View::Widgets::ReadAloud {

// A round speaker button that reads a screen's text aloud in the current language's voice, at a
// calm pace, through the engine's audio. Pressed again it stops; leaving or hiding the screen
// stops it too. While it reads it shows a pause sign.
//
// Putting it on a screen is one line; move or resize the returned node where the screen wants it:
//
//   ReadAloudButton::Add(view, [label] { return label->Text(); });
class ReadAloudButton : public Engine::Component {
 public:
  static constexpr const char* kName = "readAloudButton";

  // A readAloudButton node as the last child of `parent`, at its top right (the top bar's place),
  // reading whatever `text` returns at the moment it is pressed.
  static ReadAloudButton& Add(Engine::Node& parent, std::function<std::string()> text);

  // What every active label under `node` shows, in reading order, one line each; for a button
  // that reads a whole column of a screen.
  static std::function<std::string()> TextsUnder(const Engine::Node& node);

  // The espeak-ng voice for a language ("en", "es"); English where there is none.
  static std::string VoiceFor(Morvane::Localizations::Language language);

  // Template fields.
  std::function<std::string()> text;
  Engine::Button* button = nullptr;
  Engine::Image* icon = nullptr;
  // Runs as the reading begins, before a word is said: a screen with a sound of its own (a
  // story's narration) quiets it here, so two voices never speak at once.
  std::function<void()> onStart;

  bool IsReading() const { return reading_; }
  // Ends the reading, if there is one; for a screen whose own sound takes over again.
  void Stop();

 protected:
  void OnCreate() override;
  void OnHide() override;
  void OnDestroy() override;

 private:
  void Press();
  void Show(bool reading);

  bool reading_ = false;
};

}  // namespace Application::Core::View::Widgets::ReadAloud
