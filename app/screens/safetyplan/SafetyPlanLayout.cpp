/*
 * Builds the nodes of a step card, an entry row and a link chip, and returns pointers to the parts
 * the view has to fill or listen to. BuildStep runs once per step while the scene is built;
 * BuildRow and BuildChip are called later by the view, as entries and links become known. Nothing
 * here keeps state or handles a tap. Labels made without a key stay empty until the view sets
 * their text, and parts that depend on the view's state start hidden.
 */
#include "app/screens/safetyplan/SafetyPlanLayout.h"

#include <algorithm>
#include <cmath>

#include "app/domain/safetyplan/SafetyPlan.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/localizations/ui/Localizable.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/FlowLayoutGroup.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::SafetyPlan {
namespace {

namespace Theme = Engine::Theme;
using Morvane::Localizations::Localizable;
using Morvane::Localizations::TextFormat;

// The whole square of this size takes the tap; the smaller icon is just a picture in its middle.
constexpr float kToolSize = Theme::MinTouchTarget;
constexpr float kIconSize = 60;
constexpr float kInputHeight = 200;

Engine::Label& Text(Engine::Node& parent, const char* name, Theme::TextStyle style,
                    Engine::Color color, const std::string& key = {}) {
  Engine::Node& node = parent.AddChild(name);
  auto& label = node.AddComponent<Engine::Label>("", style, color);
  // A label with a key gets its words from Localizable; without one the caller sets the text
  // itself, as with the note and the words of an entry.
  if (!key.empty()) node.AddComponent<Localizable>(key);
  node.AddComponent<Engine::LayoutElement>().fitText = true;
  return label;
}

Engine::Label& Caption(Engine::Node& button, const char* key, Engine::Color color) {
  Engine::Node& node = button.AddChild("text");
  node.Stretch();
  auto& label = node.AddComponent<Engine::Label>("", Theme::Label, color);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetEllipsis(true);
  // A null key marks a caption that changes while the screen is open, such as "add" turning into
  // "save", so no Localizable is attached to it.
  if (key) node.AddComponent<Localizable>(key, TextFormat::Title);
  return label;
}

Engine::Button& IconTool(Engine::Node& bar, const char* name, const char* picture) {
  Engine::Node& node = bar.AddChild(name);
  node.SetSize({kToolSize, kToolSize});
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& icon = node.AddChild("icon");
  icon.SetAnchor({0.5f, 0.5f});
  icon.SetPivot({0.5f, 0.5f});
  icon.SetSize({kIconSize, kIconSize});
  icon.AddComponent<Engine::Image>(picture, Theme::InkSoft);
  return button;
}

}  // namespace

SafetyPlanLayout::Step SafetyPlanLayout::BuildStep(Engine::Node& column, int number) {
  // The three texts of a step share this stem: step 2 uses safety_plan_step_2,
  // safety_plan_step_2_text and safety_plan_step_2_examples.
  const std::string key = "safety_plan_step_" + std::to_string(number);
  Step step;
  Engine::Node& card = column.AddChild("step_" + std::to_string(number));
  // The width is taken from the column now, so the column must already have its size. The height
  // starts at 0 and comes from the content through SetFitHeight.
  card.SetSize({column.RectSize().x - 2 * Theme::Space::ScreenMargin, 0});
  card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card)
      .SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetSpacing(Theme::Space::S);
  layout.SetFitHeight(true);
  step.card = &card;

  Text(card, "heading", Theme::Heading, Theme::Ink, key);
  Text(card, "sentence", Theme::Body, Theme::Ink, key + "_text");
  Text(card, "examples", Theme::Caption, Theme::InkSoft, key + "_examples");

  Engine::Node& input = card.AddChild("entryInput");
  input.SetSize({0, kInputHeight});
  step.entryInput = &input.AddComponent<Engine::TextInput>(
      Morvane::Localizations::LocalizationService::GetText("safety_plan_input_placeholder"), true);
  // The field stops at the plan's own limit, so a person cannot type more than an entry may hold.
  step.entryInput->SetCharacterLimit(Domain::SafetyPlan::SafetyPlan::kMaxChars);

  step.note = &Text(card, "note", Theme::Caption, Theme::InkSoft);
  // Hidden until ShowNote has something to say; StopEditing hides it again.
  step.note->GetNode().SetActive(false);

  Engine::Node& add = card.AddChild("addButton");
  add.SetSize({0, Theme::PrimaryButtonHeight});
  add.AddComponent<Engine::Panel>(Theme::Tide, Theme::Radius::Pill);
  step.addButton = &add.AddComponent<Engine::Button>();
  // The view sets this caption: StopEditing writes "add" and StartEditing writes "save".
  step.addText = &Caption(add, nullptr, Theme::White);

  step.linksTitle = &Text(card, "linksTitle", Theme::Label, Theme::InkSoft);
  Engine::Node& links = card.AddChild("links");
  // The width is set outright, as the card's width less its padding on both sides, because
  // BuildLinks reads it to limit how wide a chip may grow.
  links.SetRect({0, 0, card.RectSize().x - 2 * Theme::Space::CardPadding, Theme::ChipHeight});
  auto& flow = links.AddComponent<Engine::FlowLayoutGroup>();
  flow.SetSpacing(Theme::Space::S);
  flow.SetLineSpacing(Theme::Space::S);
  flow.SetFitHeight(true);
  step.links = &links;
  // Title and chips stay hidden together until BuildLinks finds links for this step.
  step.linksTitle->GetNode().SetActive(false);
  links.SetActive(false);
  return step;
}

SafetyPlanLayout::Row SafetyPlanLayout::BuildRow(const Step& step, size_t index) {
  Row row;
  Engine::Node& card = *step.card;
  // The view finds rows by the "entry_" prefix, both to destroy them and to update one while it is
  // edited, so the name must change there too.
  Engine::Node& node = card.AddChild("entry_" + std::to_string(index));
  // Rows sit in the card itself, after the examples and before the field.
  node.SetSiblingIndex(step.entryInput->GetNode().SiblingIndex());
  node.SetSize({card.RectSize().x - 2 * Theme::Space::CardPadding, 0});
  node.AddComponent<Engine::Panel>(Theme::Background, Theme::Radius::Input);
  auto& layout = node.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding({Theme::Space::L, Theme::Space::M, Theme::Space::S, 0});
  layout.SetFitHeight(true);
  row.node = &node;
  row.text = &Text(node, "text", Theme::Body, Theme::Ink);
  // The words themselves are the way to change them.
  row.editButton = &row.text->GetNode().AddComponent<Engine::Button>();

  Engine::Node& bar = node.AddChild("tools");
  bar.SetSize({0, kToolSize});
  auto& tools = bar.AddComponent<Engine::HorizontalLayoutGroup>();
  // The tools are pushed to the end of the bar, so the arrows and the bin keep their place when
  // the open button is hidden.
  tools.SetJustify(Engine::LayoutAlign::End);
  tools.SetChildAlignment(Engine::LayoutAlign::Center);
  Engine::Node& open = bar.AddChild("openButton");
  open.SetSize({260, Theme::ChipHeight});
  open.AddComponent<Engine::Panel>(Theme::SeaDeep, Theme::Radius::Pill);
  row.openButton = &open.AddComponent<Engine::Button>();
  // AddRows writes this caption, since it depends on the step whether the link is opened or
  // called.
  row.openText = &Caption(open, nullptr, Theme::White);
  bar.AddChild("gap").SetSize({Theme::Space::S, kToolSize});
  row.upButton = &IconTool(bar, "upButton", "pictures/arrow_up.svg");
  row.downButton = &IconTool(bar, "downButton", "pictures/arrow_down.svg");
  row.removeButton = &IconTool(bar, "removeButton", "pictures/trash.svg");
  return row;
}

SafetyPlanLayout::Chip SafetyPlanLayout::BuildChip(Engine::Node& links, const std::string& name,
                                                   const std::string& text, float maxWidth) {
  Chip chip;
  Engine::Node& node = links.AddChild(name);
  chip.fill = &node.AddComponent<Engine::Panel>(Theme::ChipOff, Theme::Radius::Pill);
  chip.button = &node.AddComponent<Engine::Button>();
  Engine::Node& label = node.AddChild("text");
  // The label stretches with the chip; moving it in by the padding and making it two paddings
  // narrower leaves the same gap on both sides.
  label.SetAnchors({0, 0}, {1, 1});
  label.SetPivot({0, 0});
  label.SetPosition({Theme::ChipPadding, 0});
  label.SetSize({-2 * Theme::ChipPadding, 0});
  chip.text = &label.AddComponent<Engine::Label>(text, Theme::Label, Theme::ChipOffText);
  chip.text->SetWrap(false);
  chip.text->SetEllipsis(true);
  chip.text->SetVerticalAlignment(Engine::VerticalAlign::Middle);
  // Rounded up so that a fraction of a unit does not cost the last letter: a text 101.2 wide gets
  // 102 plus the padding on both sides.
  const float width = std::ceil(chip.text->Measure(0).x) + 2 * Theme::ChipPadding;
  // A text too long for maxWidth is cut with an ellipsis instead of widening the chip.
  node.SetSize({std::min(width, maxWidth), Theme::ChipHeight});
  return chip;
}

void SafetyPlanLayout::SetChipSelected(const Chip& chip, bool selected) {
  chip.fill->SetFill(selected ? Theme::ChipOn : Theme::ChipOff);
  chip.text->SetColor(selected ? Theme::ChipOnText : Theme::ChipOffText);
}

}  // namespace Application::Core::View::Screens::SafetyPlan
