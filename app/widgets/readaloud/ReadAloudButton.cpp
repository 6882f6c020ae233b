/*
 * Builds a speaker button and runs its two states, idle and reading. A press while idle fetches
 * the text, calls onStart, switches the icon and hands the words to SpeechService; a second press,
 * hiding or destroying the button goes through Stop. Show is the one place that changes reading_,
 * so the flag and the icon move together.
 */
#include "app/widgets/readaloud/ReadAloudButton.h"

#include <map>

#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"
#include "platform/speech/SpeechService.h"

namespace Application::Core::View::Widgets::ReadAloud {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Language;
using Platform::SpeechService;

namespace {

constexpr float kIconSize = 64;
constexpr const char* kReadPicture = "pictures/read_aloud.svg";
constexpr const char* kStopPicture = "pictures/pause.svg";
// The top bar of the screens, where the back and home buttons sit.
constexpr float kTopBar = Theme::Space::XL;

}  // namespace

ReadAloudButton& ReadAloudButton::Add(Engine::Node& parent, std::function<std::string()> text) {
  Engine::Node& node = parent.AddChild(kName);
  node.SetAnchor({1, 0});
  node.SetPivot({1, 0});
  // Anchor and pivot are both the top right corner, so the negative x moves the button inward from
  // the right edge.
  node.SetPosition({-Theme::Space::M, kTopBar});
  node.SetSize({Theme::MinTouchTarget, Theme::MinTouchTarget});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& iconNode = node.AddChild("icon");
  iconNode.SetAnchor({0.5f, 0.5f});
  iconNode.SetPivot({0.5f, 0.5f});
  iconNode.SetSize({kIconSize, kIconSize});
  auto& icon = iconNode.AddComponent<Engine::Image>(kReadPicture, Theme::Tide);
  auto& view = node.AddComponent<ReadAloudButton>();
  view.text = std::move(text);
  view.button = &button;
  view.icon = &icon;
  return view;
}

// The returned function keeps a reference to the node, so the node must outlive it. The tree is
// walked at each call, so the text is what the labels hold at that moment.
std::function<std::string()> ReadAloudButton::TextsUnder(const Engine::Node& node) {
  return [&node] {
    std::string all;
    // A lambda cannot name itself, so it receives itself as its first argument in order to
    // recurse.
    auto collect = [&all](auto& self, const Engine::Node& at) -> void {
      if (!at.ActiveSelf() || at.IsDestroyed()) return;
      if (const auto* label = at.GetComponent<Engine::Label>(); label && !label->Text().empty())
        all += label->Text() + "\n";
      for (const auto& child : at.Children()) self(self, *child);
    };
    collect(collect, node);
    return all;
  };
}

std::string ReadAloudButton::VoiceFor(Language language) {
  static const std::map<Language, std::string> voices = {
      {Language::English, "en"},   {Language::Spanish, "es"},  {Language::French, "fr"},
      {Language::German, "de"},    {Language::Italian, "it"},  {Language::Portuguese, "pt"},
      {Language::Dutch, "nl"},     {Language::Polish, "pl"},   {Language::Swedish, "sv"},
      {Language::Catalan, "ca"},   {Language::Danish, "da"},   {Language::Finnish, "fi"},
      {Language::Norwegian, "nb"}, {Language::Czech, "cs"},    {Language::Greek, "el"},
      {Language::Hungarian, "hu"}, {Language::Romanian, "ro"}, {Language::Russian, "ru"},
      {Language::Turkish, "tr"},   {Language::Ukrainian, "uk"}};
  auto it = voices.find(language);
  return it == voices.end() ? "en" : it->second;
}

void ReadAloudButton::OnCreate() {
  // Add sets the button only after the component is added, so when the field is still empty the
  // button is taken from the same node.
  if (!button) button = GetNode().GetComponent<Engine::Button>();
  if (!button) return;
  Own(button->OnClick().Subscribe([this] { Press(); }));
}

void ReadAloudButton::OnHide() { Stop(); }

void ReadAloudButton::OnDestroy() { Stop(); }

void ReadAloudButton::Press() {
  // The same button starts and stops, so the flag decides which one a press means.
  if (reading_) {
    Stop();
    return;
  }
  const std::string words = text ? text() : std::string();
  // With nothing to say, onStart is not called and the icon stays, so a screen's own sound is not
  // quieted for no reason.
  if (words.empty()) return;
  if (onStart) onStart();
  // Marked as reading before Speak, so that the finishing callback has the last word on the state
  // even if it came during the call.
  Show(true);
  SpeechService::Speak(words,
                       VoiceFor(Morvane::Localizations::LocalizationService::GetCurrentLanguage()),
                       // Stopping (also when the button goes away) ends the speech first, so this
                       // never runs for a button that is gone.
                       [this] { Show(false); });
}

void ReadAloudButton::Stop() {
  // The speech service is shared with other speakers, so a button that is not reading must leave
  // it alone. This also makes the second Stop harmless when a hide is followed by a destroy.
  if (!reading_) return;
  Show(false);
  SpeechService::Stop();
}

void ReadAloudButton::Show(bool reading) {
  reading_ = reading;
  if (icon) icon->SetSource(reading ? kStopPicture : kReadPicture);
}

}  // namespace Application::Core::View::Widgets::ReadAloud
