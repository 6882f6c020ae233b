#include "app/screens/placeholders/PlaceholderScene.h"

#include "app/infra/buttons/BackButton.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Placeholders {

namespace Theme = Engine::Theme;

namespace {

constexpr float kTitleTop = 240;
constexpr float kTitleHeight = 160;
constexpr float kButtonWidth = 480;

std::vector<PlaceholderScene::Screen> MakeScreens() {
  std::vector<PlaceholderScene::Screen> screens = {
      {"splash", "SplashScene"},
      {"welcome", "WelcomeScene"},
      {"home", "HomeScene"},
      {"journal", "JournalScene"},
      {"settings", "SettingsScene"},
      {"activities", "ActivitiesScene"},
      {"statistics", "StatisticsScene"},
      {"card", "CardScene"},
      {"call", "CallScene"},
      {"help", "HelpScene"},
      {"contacts", "ContactsScene"},
      {"tags", "TagsScene"},
      {"backup", "BackupScene"},
      {"pledge", "PledgeScene"},
      {"counter", "CounterScene"},
      {"languages", "LanguagesScene"},
      {"learnings", "LearningsScene"},
      {"learnings_all", "LearningsAllScene"},
      {"journal_share", "JournalShareScene"},
      {"passcode_settings", "PasscodeSettingsScene"},
      {"track", "TrackScene"},
      {"share", "ShareScene"},
      {"news", "NewsScene"},
      {"passcode", "PasscodeScene"},
      {"passcode_offer", "PasscodeOfferScene"},
  };
  for (const char* learningType : {"Quote", "Story", "Game"}) {
    screens.push_back({"learning", std::string(learningType) + "Scene"});
  }
  // "Breath" becomes the id "activity_Breath" and the scene "BreathScene". The capital letter
  // stays in the id, unlike in the rows above.
  for (const char* activity : {"Breath", "Fidget", "Rain", "Bubbles", "Kalimba", "Puzzle", "Mimic",
                               "Draw", "Write", "Padme", "Memory", "Tibetan", "Focus"}) {
    screens.push_back({"activity_" + std::string(activity), std::string(activity) + "Scene"});
  }
  return screens;
}

void BuildTitle(Engine::Node& view, const std::string& screenId) {
  Engine::Node& title = view.AddChild("title");
  title.SetAnchors({0, 0}, {1, 0});
  title.SetPivot({0.5f, 0});
  title.SetPosition({0, kTitleTop});
  // The anchors span the parent's full width, so the width here is a difference from it: the
  // negative value takes one margin off each side.
  title.SetSize({-2 * Theme::Space::ScreenMargin, kTitleHeight});
  auto& label = title.AddComponent<Engine::Label>(screenId, Theme::Title, Theme::Ink);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
}

void BuildBackButton(Engine::Node& view) {
  Engine::Node& back = view.AddChild("backButton");
  back.SetAnchor({0.5f, 1});
  back.SetPivot({0.5f, 1});
  // Anchor and pivot are at the bottom edge, so a negative y lifts the button up from it.
  back.SetPosition({0, -Theme::Space::XXXL});
  back.SetSize({kButtonWidth, Theme::PrimaryButtonHeight});
  back.AddComponent<Engine::Panel>(Theme::Tide, Theme::Radius::Pill);
  back.AddComponent<Engine::Button>();
  back.AddComponent<Infra::BackButton>();

  Engine::Node& text = back.AddChild("label");
  text.Stretch();
  auto& label = text.AddComponent<Engine::Label>("", Theme::Label, Theme::White);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  text.AddComponent<Morvane::Localizations::Localizable>("back");
}

// Created on first use and deliberately not deleted, so it is there however early SetDecoration is
// called and is not destroyed before other static objects at exit.
PlaceholderScene::Decoration& InstalledDecoration() {
  static auto* decoration = new PlaceholderScene::Decoration();
  return *decoration;
}

}  // namespace

void PlaceholderScene::SetDecoration(Decoration decoration) {
  InstalledDecoration() = std::move(decoration);
}

const std::vector<PlaceholderScene::Screen>& PlaceholderScene::Screens() {
  // Built once, on the first call, so the reference given out stays valid for the whole run.
  static const auto* screens = new std::vector<Screen>(MakeScreens());
  return *screens;
}

void PlaceholderScene::Build(Engine::Node& root, const std::string& screenId) {
  Engine::Node& view = root.AddChild("PlaceholderView");
  view.Stretch();
  view.AddComponent<Engine::Panel>(Theme::Background);
  BuildTitle(view, screenId);
  BuildBackButton(view);
  // Runs last, so the decoration finds the title and the back button in place. The test is needed
  // because calling an empty std::function throws.
  if (InstalledDecoration()) InstalledDecoration()(view, screenId);
}

void PlaceholderScene::RegisterMissing() {
  for (const Screen& screen : Screens()) {
    if (Engine::SceneRegistry::Has(screen.scene)) continue;
    Engine::SceneRegistry::Register(screen.scene,
                                    [id = screen.id](Engine::Node& root) { Build(root, id); });
  }
}

}  // namespace Application::Core::View::Screens::Placeholders
