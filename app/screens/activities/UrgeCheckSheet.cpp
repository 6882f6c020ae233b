/*
 * Shows the urge question as a sheet on the overlay, stores the answer and offers further help.
 * Show creates the node, fills in the sheet and builds its parts; OnShow then wires the buttons to
 * Answer and Offer. A "yes" closes the sheet, while the other answers swap the three choices for
 * five offers. `closed_` makes the ending happen once, whether through Close or through the
 * overlay's destruction, and the owner is told through `actions_.closed`.
 */
#include "app/screens/activities/UrgeCheckSheet.h"

#include "app/domain/activities/UrgeChecksRepository.h"
#include "core/time/Clock.h"
#include "libs/localizations/ui/Localizable.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Theme.h"

namespace Application::Core::View::Screens::Activities {

namespace Theme = Engine::Theme;

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr float kPadding = Theme::Space::CardPadding;
constexpr float kInnerWidth = 1080 - 2 * kPadding;
constexpr float kQuestionHeight = 2 * 46 * 1.25f;
constexpr float kChoiceHeight = Theme::PrimaryButtonHeight;
constexpr float kChoiceGap = Theme::Space::M;
constexpr float kOfferTextHeight = 2 * 40 * 1.4f;
constexpr float kOfferHeight = Theme::MinTouchTarget;
// Must match the number of AddOffer calls in Build, since the height of the taller sheet is worked
// out from it.
constexpr int kOffers = 5;
// Three choices have two gaps between them. The offers further down are stacked with none.
constexpr float kAnswersHeight = 3 * kChoiceHeight + 2 * kChoiceGap;
constexpr float kOffersHeight = kOfferTextHeight + Theme::Space::S + kOffers * kOfferHeight;
// The same sum as `top` in Build, where the answers and the offers begin; change both together.
constexpr float kAbove = kPadding + kQuestionHeight + Theme::Space::L;
constexpr float kBelow = Theme::Space::XXL + Theme::Space::XL;
// The sheet grows when the offers replace the three answers.
constexpr float kSheetHeight = kAbove + kAnswersHeight + kBelow;
constexpr float kOffersSheetHeight = kAbove + kOffersHeight + kBelow;

// The label starts empty, and its text is given only as a key to the Localizable on the same node.
Engine::Label& AddText(Engine::Node& parent, const char* name, const char* key,
                       Theme::TextStyle style, Engine::Rect rect,
                       Engine::Color color = Theme::Ink) {
  Engine::Node& node = parent.AddChild(name);
  node.SetRect(rect);
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  node.AddComponent<Morvane::Localizations::Localizable>(key);
  return label;
}

// A large secondary choice: Surface, a Tide border and Tide text.
Engine::Button& AddChoice(Engine::Node& parent, const char* name, const char* key, float top) {
  Engine::Node& node = parent.AddChild(name);
  node.SetRect({kPadding, top, kInnerWidth, kChoiceHeight});
  auto& panel = node.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Pill);
  panel.SetBorder(Theme::Tide);
  auto& button = node.AddComponent<Engine::Button>();
  AddText(node, "label", key, Theme::Label, {0, 0, kInnerWidth, kChoiceHeight}, Theme::Tide);
  return button;
}

// A text button: Tide text only.
Engine::Button& AddOffer(Engine::Node& parent, const char* name, const char* key, float top) {
  Engine::Node& node = parent.AddChild(name);
  node.SetRect({kPadding, top, kInnerWidth, kOfferHeight});
  auto& button = node.AddComponent<Engine::Button>();
  AddText(node, "label", key, Theme::Label, {0, 0, kInnerWidth, kOfferHeight}, Theme::Tide);
  return button;
}

}  // namespace

// Returns null when there is no stage, and then `closed` is never called. Otherwise the sheet
// belongs to its node, and the caller's pointer is good only until `closed` is called.
UrgeCheckSheet* UrgeCheckSheet::Show(std::string lastActivity, Actions actions) {
  Engine::Stage* stage = Engine::Stage::Current();
  if (!stage) return nullptr;
  Engine::Node& root = stage->OverlayRoot().AddChild("UrgeCheck");
  auto& sheet = root.AddComponent<UrgeCheckSheet>();
  sheet.lastActivity_ = std::move(lastActivity);
  sheet.actions_ = std::move(actions);
  // Must run before the sheet's OnShow, which uses the five offer and three answer buttons without
  // checking them for null.
  Build(root, sheet);
  // It comes in softly rather than snapping over the list.
  sheet.Own(Morvane::Utils::UI::AnimationExtensions::FadeIn(root, kFadeSeconds));
  return &sheet;
}

void UrgeCheckSheet::Build(Engine::Node& root, UrgeCheckSheet& sheet) {
  root.Stretch();
  root.AddComponent<Engine::Panel>(Theme::Backdrop);
  // The backdrop holds taps, so nothing under the sheet is pressed while it asks.
  root.AddComponent<Engine::Button>();
  Engine::Node& card = root.AddChild("sheet");
  card.SetAnchors({0, 1}, {1, 1});
  card.SetPivot({0.5f, 1});
  // Pushes the card down by its corner radius, so the rounded bottom corners lie below the
  // screen's edge. The height gets the same amount on top, which leaves exactly kSheetHeight in
  // view.
  card.SetPosition({0, Theme::Radius::Dialog});
  card.SetSize({0, kSheetHeight + Theme::Radius::Dialog});
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Dialog);
  panel.SetShadow(Theme::CardShadow);

  AddText(card, "question", "urge_check_question", Theme::Heading,
          {kPadding, kPadding, kInnerWidth, kQuestionHeight});
  float top = kPadding + kQuestionHeight + Theme::Space::L;
  Engine::Node& answers = card.AddChild("answers");
  answers.SetRect({0, top, 1080, kAnswersHeight});
  sheet.yesButton = &AddChoice(answers, "yesButton", "urge_check_yes", 0);
  sheet.littleButton =
      &AddChoice(answers, "littleButton", "urge_check_little", kChoiceHeight + kChoiceGap);
  sheet.notYetButton =
      &AddChoice(answers, "notYetButton", "urge_check_not_yet", 2 * (kChoiceHeight + kChoiceGap));
  sheet.answers_ = &answers;

  Engine::Node& offers = card.AddChild("offers");
  // Takes the same place as the answers; only one of the two groups is active at a time.
  offers.SetRect({0, top, 1080, kOffersHeight});
  AddText(offers, "offerText", "urge_check_offer", Theme::Body,
          {kPadding, 0, kInnerWidth, kOfferTextHeight}, Theme::InkSoft);
  float offerTop = kOfferTextHeight + Theme::Space::S;
  sheet.randomButton = &AddOffer(offers, "randomButton", "urge_check_another", offerTop);
  // Each offer sits one kOfferHeight under the last, from 0 for the first to 4 for the fifth,
  // which fills kOffersHeight exactly.
  sheet.callButton = &AddOffer(offers, "callButton", "urge_check_call", offerTop + kOfferHeight);
  sheet.helpButton =
      &AddOffer(offers, "helpButton", "activities_help", offerTop + 2 * kOfferHeight);
  sheet.planButton =
      &AddOffer(offers, "planButton", "urge_check_plan", offerTop + 3 * kOfferHeight);
  sheet.hopeBoxButton =
      &AddOffer(offers, "hopeBoxButton", "urge_check_hope_box", offerTop + 4 * kOfferHeight);
  offers.SetActive(false);
  sheet.offers_ = &offers;
  sheet.card_ = &card;
}

void UrgeCheckSheet::OnShow() {
  auto answer = [this](Engine::Button* button, const char* value) {
    OwnWhileShown(
        button->OnClick().Subscribe([this, value](Engine::Button::Unit) { Answer(value); }));
  };
  // These strings are what gets stored, and Answer compares against "yes", so they are not free to
  // change like captions.
  answer(yesButton, "yes");
  answer(littleButton, "little");
  answer(notYetButton, "no");
  // Takes the address of a member of `actions_`, so the action is read at the press, not when the
  // sheet is shown.
  auto offer = [this](Engine::Button* button, std::function<void()>* action) {
    OwnWhileShown(
        button->OnClick().Subscribe([this, action](Engine::Button::Unit) { Offer(*action); }));
  };
  offer(randomButton, &actions_.random);
  offer(callButton, &actions_.call);
  offer(helpButton, &actions_.help);
  offer(planButton, &actions_.plan);
  offer(hopeBoxButton, &actions_.hopeBox);
}

void UrgeCheckSheet::Answer(const std::string& answer) {
  // One answer per question: a second tap in the same frame finds the choices gone.
  if (closed_ || !answers_->ActiveSelf()) return;
  // Whole seconds: the integer division drops any part of a second.
  int64_t seconds = Platform::Clock::Current().NowUnixTicks() / Platform::Clock::kTicksPerSecond;
  // Stored before the branch, so a "yes" is kept too, and before Close, which may free
  // `lastActivity_` with the component.
  Domain::Activities::UrgeChecksRepository().Add({seconds, answer, lastActivity_});
  if (answer == "yes") {
    Close();
    // Close may have freed this component, so nothing after it may touch a member.
    return;
  }
  answers_->SetActive(false);
  offers_->SetActive(true);
  // The card is pinned by its bottom edge, so a greater height grows it upwards. The radius is
  // added again for the part below the screen's edge.
  card_->SetSize({0, kOffersSheetHeight + Theme::Radius::Dialog});
}

void UrgeCheckSheet::Offer(const std::function<void()>& action) {
  if (closed_) return;
  // `action` refers into `actions_`, which Close may free, so a copy is made first. It runs after
  // Close, when the owner has already forgotten the sheet and a change of screen finds none open.
  // An empty action just closes the sheet.
  std::function<void()> chosen = action;
  Close();
  if (chosen) chosen();
}

// Gone with the overlay (the app closing) without a Close: the owner must still forget it.
void UrgeCheckSheet::OnDestroy() {
  // Close has already told the owner, or is about to, so the callback is not run twice.
  if (closed_) return;
  closed_ = true;
  if (actions_.closed) actions_.closed();
}

void UrgeCheckSheet::Close() {
  if (closed_) return;
  // Set before Destroy, which may run OnDestroy at once.
  closed_ = true;
  // Outside a frame (the scene itself being destroyed) Destroy frees this component at once, so
  // the owner's callback is taken out first.
  std::function<void()> closed = std::move(actions_.closed);
  // Hides the sheet now, even when Destroy takes effect only later.
  GetNode().SetActive(false);
  GetNode().Destroy();
  // Uses the local copy only, as the component may be gone by this point.
  if (closed) closed();
}

}  // namespace Application::Core::View::Screens::Activities
