/*
 * Builds a modal text prompt and reports what the user does with it. The opener calls Create(),
 * which leaves the dialog inactive, then Show() to fill in the texts, and subscribes to
 * OnPositive() and OnNegative(). A button press closes nothing by itself: the opener either calls
 * Hide() or rejects the text with SetHint() and listens again.
 */
#include "app/screens/tags/InputDialogView.h"

#include <stdexcept>

#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Tags {
namespace {

namespace Theme = Engine::Theme;

constexpr float kFieldHeight = 136;

Engine::Button& AddButton(Engine::Node& row, const char* name, bool primary,
                          Engine::Label*& caption) {
  Engine::Node& node = row.AddChild(name);
  // Half of the card's inner width less the gap, so the two buttons and the space between them
  // fill the row exactly.
  node.SetSize({(Theme::DialogWidth - 2 * Theme::Space::CardPadding - Theme::Space::M) / 2,
                Theme::PrimaryButtonHeight});
  auto& fill =
      node.AddComponent<Engine::Panel>(primary ? Theme::Tide : Theme::Surface, Theme::Radius::Pill);
  if (!primary) fill.SetBorder(Theme::Tide);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& label = node.AddChild(primary ? "positiveText" : "negativeText");
  label.Stretch();
  caption =
      &label.AddComponent<Engine::Label>("", Theme::Label, primary ? Theme::White : Theme::Tide);
  caption->SetAlignment(Engine::TextAlign::Center);
  caption->SetVerticalAlignment(Engine::VerticalAlign::Middle);
  caption->SetWrap(false);
  caption->SetEllipsis(true);
  return button;
}

}  // namespace

InputDialogView& InputDialogView::Create(Engine::Node& parent) {
  Engine::Node& dialog = parent.AddChild("InputDialogView");
  dialog.Stretch();
  dialog.AddComponent<Engine::Panel>(Theme::Backdrop);
  // The backdrop takes the taps meant for the screen below.
  dialog.AddComponent<Engine::Button>();
  auto& view = dialog.AddComponent<InputDialogView>();

  Engine::Node& card = dialog.AddChild("card");
  card.SetAnchor({0.5f, 0.4f});
  card.SetPivot({0.5f, 0.5f});
  // The height comes from the fitting column below, which lets the card make room for the hint
  // line.
  card.SetSize({Theme::DialogWidth, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Dialog)
      .SetShadow(Theme::CardShadow);
  auto& column = card.AddComponent<Engine::VerticalLayoutGroup>();
  column.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  column.SetSpacing(Theme::Space::M);
  column.SetFitHeight(true);

  Engine::Node& field = card.AddChild("textInput");
  field.SetSize({0, kFieldHeight});
  view.textInput = &field.AddComponent<Engine::TextInput>("");
  Engine::Node& hint = card.AddChild("hintText");
  view.hintText = &hint.AddComponent<Engine::Label>("", Theme::Caption, Theme::InkSoft);
  hint.AddComponent<Engine::LayoutElement>().fitText = true;
  // Inactive until SetHint() is given a text, so the card opens without an empty line.
  hint.SetActive(false);

  Engine::Node& row = card.AddChild("buttons");
  row.SetSize({0, Theme::PrimaryButtonHeight});
  auto& buttons = row.AddComponent<Engine::HorizontalLayoutGroup>();
  buttons.SetSpacing(Theme::Space::M);
  buttons.SetJustify(Engine::LayoutAlign::End);
  // Negative on the left, positive on the right, as in every dialog of the app.
  view.negativeButton = &AddButton(row, "negativeButton", false, view.negativeText);
  view.positiveButton = &AddButton(row, "positiveButton", true, view.positiveText);
  dialog.SetActive(false);
  return view;
}

void InputDialogView::Show(const std::string& placeholder, const std::string& positive,
                           const std::string& negative) {
  // Only the parts the dialog can't work without are checked; the button captions may be missing
  // and are then skipped.
  if (!textInput || !positiveButton || !negativeButton) {
    throw std::logic_error("InputDialogView is missing a layout field");
  }
  textInput->SetPlaceholder(placeholder);
  if (positiveText) positiveText->SetText(positive);
  if (negativeText) negativeText->SetText(negative);
  GetNode().SetActive(true);
  textInput->Focus();
}

// The node is destroyed, not just made inactive, so the view must not be used after this; another
// prompt needs a new Create().
void InputDialogView::Hide() { GetNode().Destroy(); }

void InputDialogView::SetHint(const std::string& hint) {
  if (hintText) {
    hintText->SetText(hint);
    hintText->GetNode().SetActive(!hint.empty());
  }
  if (textInput) textInput->Focus();
}

Morvane::Reactivex::Observable<std::string> InputDialogView::OnPositive() const {
  // Captures the field and not the view. The text is read when the button is pressed, so it
  // includes what was typed after subscribing.
  Engine::TextInput* input = textInput;
  // Take(1) ends the stream after one press, so an opener that turns the text down has to call
  // OnPositive() again to hear the next one. The button must be set, as it is not checked here.
  return positiveButton->OnClick().Take(1).Map(
      [input](const Morvane::Reactivex::Unit&) { return input ? input->Text() : std::string(); });
}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> InputDialogView::OnNegative() const {
  return negativeButton->OnClick().Take(1);
}

}  // namespace Application::Core::View::Screens::Tags
