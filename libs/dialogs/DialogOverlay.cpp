#include "libs/dialogs/DialogOverlay.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "libs/dialogs/DialogView.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Stage.h"
#include "platform/engine/Theme.h"
#include "platform/engine/Viewport.h"

namespace Morvane::Dialogs {

namespace Theme = Engine::Theme;
using Engine::Label;
using Engine::Node;

namespace {

constexpr float kPadding = Theme::Space::CardPadding;
constexpr float kInnerWidth = Theme::DialogWidth - 2 * kPadding;
constexpr float kTextGap = Theme::Space::M;
constexpr float kButtonsGap = Theme::Space::XL;
constexpr float kButtonSpacing = Theme::Space::M;
constexpr float kCaptionPadding = Theme::Space::L;
// The card keeps this much of the canvas free above and below it.
constexpr float kScreenMargin = Theme::Space::XXXL;
constexpr float kMaxCardHeight = Engine::Viewport::kCanvasHeight - 2 * kScreenMargin;
// A title is a few words; one that runs on is cut so the message and buttons keep their room.
constexpr float kMaxTitleHeight = kMaxCardHeight / 4;

struct ButtonPlan {
  std::string name;
  std::string text;
  bool primary;
};

std::vector<ButtonPlan> ButtonPlans(const DialogContent& content) {
  if (content.buttons.size() == 1) return {{"button", content.buttons[0], true}};
  std::vector<ButtonPlan> plans;
  for (size_t i = 0; i < content.buttons.size(); ++i) {
    bool last = i + 1 == content.buttons.size();
    plans.push_back({last ? "positiveButton" : "negativeButton", content.buttons[i], last});
  }
  return plans;
}

// Content nodes are children of the root, not of the card, so that scripts reach them as
// "Dialog/positiveButton"; each is laid out in card space and placed once the card's height is
// known.
struct CardLayout {
  struct Placement {
    Node* node;
    Engine::Rect rect;
  };
  std::vector<Placement> placements;

  void Add(Node& node, Engine::Rect rect) { placements.push_back({&node, rect}); }
  void MoveDown(float dy) {
    for (Placement& p : placements) p.rect.y += dy;
  }
  void Apply(Node& card) const {
    Engine::Vec2 size = card.SizeDelta();
    for (const Placement& p : placements) {
      p.node->SetAnchor({0.5f, 0.5f});
      p.node->SetPivot({0, 0});
      p.node->SetPosition({p.rect.x - size.x / 2, p.rect.y - size.y / 2});
      p.node->SetSize(p.rect.Size());
    }
  }
};

Label& AddText(Node& root, const std::string& name, const std::string& text,
               Theme::TextStyle style) {
  Label& label = root.AddChild(name).AddComponent<Label>(text, style, Theme::Ink);
  label.SetWrap(true);
  return label;
}

float HeightAt(const Label& label, float width) {
  return label.Text().empty() ? 0 : std::ceil(label.Measure(width).y);
}

float CaptionWidth(const std::string& text) {
  Label probe(text, Theme::Label);
  probe.SetWrap(false);
  return std::ceil(probe.Measure(0).x);
}

// Whether every caption fits on one line in an equal share of the row.
bool FitsInRow(const std::vector<ButtonPlan>& plans) {
  float share = (kInnerWidth - kButtonSpacing * float(plans.size() - 1)) / float(plans.size());
  return std::all_of(plans.begin(), plans.end(), [share](const ButtonPlan& s) {
    return CaptionWidth(s.text) <= share - 2 * kCaptionPadding;
  });
}

// Adds the button and returns its height: at least a primary button's, more when its caption wraps.
float AddButton(Node& root, CardLayout& layout, DialogView& view, const ButtonPlan& plan,
                Engine::Rect rect) {
  Node& node = root.AddChild(plan.name);
  Engine::Panel& panel = node.AddComponent<Engine::Panel>(
      plan.primary ? Theme::Tide : Theme::Surface, Theme::Radius::Pill);
  if (!plan.primary) panel.SetBorder(Theme::Tide, Theme::BorderWidth);
  view.Bind(node.AddComponent<Engine::Button>(), plan.text);
  Node& caption = node.AddChild("label");
  caption.Stretch(kCaptionPadding);
  Label& label = caption.AddComponent<Label>(plan.text, Theme::Label,
                                             plan.primary ? Theme::White : Theme::Tide);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(true);
  float textHeight = std::ceil(label.Measure(rect.width - 2 * kCaptionPadding).y);
  rect.height = std::max(Theme::PrimaryButtonHeight, textHeight + 2 * kCaptionPadding);
  // A caption that wrapped makes a tall button; a pill that tall reads as a blob.
  if (rect.height > Theme::PrimaryButtonHeight) panel.SetRadius(Theme::Radius::Button);
  layout.Add(node, rect);
  return rect.height;
}

// Lays the buttons out from y = 0 and returns the height of the block.
float AddButtons(Node& root, CardLayout& layout, DialogView& view, const DialogContent& content) {
  std::vector<ButtonPlan> plans = ButtonPlans(content);
  if (plans.empty()) return 0;
  float height = 0;
  if (FitsInRow(plans)) {
    float width = (kInnerWidth - kButtonSpacing * float(plans.size() - 1)) / float(plans.size());
    for (size_t i = 0; i < plans.size(); ++i) {
      float x = kPadding + float(i) * (width + kButtonSpacing);
      height = std::max(height, AddButton(root, layout, view, plans[i], {x, 0, width, 0}));
    }
    return height;
  }
  // Stacked: the positive button (listed last) goes on top, where a reader looks first.
  for (auto it = plans.rbegin(); it != plans.rend(); ++it) {
    if (height > 0) height += kButtonSpacing;
    height += AddButton(root, layout, view, *it, {kPadding, height, kInnerWidth, 0});
  }
  return height;
}

Node& AddCard(Node& root) {
  Node& card = root.AddChild("card");
  card.SetAnchor({0.5f, 0.5f});
  card.SetPivot({0.5f, 0.5f});
  Engine::Panel& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Dialog);
  panel.SetShadow(Theme::CardShadow);
  return card;
}

}  // namespace

bool DialogOverlay::Show(const DialogContent& content, AnswerFn onAnswer) {
  Engine::Stage* stage = Engine::Stage::Current();
  if (!stage) return false;
  Build(stage->OverlayRoot(), content, std::move(onAnswer));
  return true;
}

Node& DialogOverlay::Build(Node& parent, const DialogContent& content, AnswerFn onAnswer) {
  Node& root = parent.AddChild("Dialog");
  root.Stretch();
  root.AddComponent<Engine::Panel>(Theme::Backdrop);
  DialogView& view = root.AddComponent<DialogView>(std::move(onAnswer));
  Node& card = AddCard(root);
  CardLayout layout;

  Label& title = AddText(root, "title", content.title, Theme::Heading);
  Label& message = AddText(root, "message", content.message, Theme::Body);
  float fullTitle = HeightAt(title, kInnerWidth);
  float titleHeight = std::min(fullTitle, kMaxTitleHeight);
  if (titleHeight < fullTitle) title.SetEllipsis(true);
  float messageTop = kPadding + titleHeight;
  if (titleHeight > 0 && !content.message.empty()) messageTop += kTextGap;

  float buttonsHeight = AddButtons(root, layout, view, content);
  float buttonsGap = buttonsHeight > 0 ? kButtonsGap : 0;
  float room = kMaxCardHeight - messageTop - buttonsGap - buttonsHeight - kPadding;
  float fullMessage = HeightAt(message, kInnerWidth);
  float messageHeight = std::min(fullMessage, std::max(0.0f, room));
  if (messageHeight < fullMessage) message.SetEllipsis(true);

  float buttonsTop = messageTop + messageHeight + buttonsGap;
  layout.MoveDown(buttonsTop);
  layout.Add(title.GetNode(), {kPadding, kPadding, kInnerWidth, titleHeight});
  layout.Add(message.GetNode(), {kPadding, messageTop, kInnerWidth, messageHeight});
  card.SetSize({Theme::DialogWidth, buttonsTop + buttonsHeight + kPadding});
  layout.Apply(card);
  view.TakeFocus();
  return root;
}

}  // namespace Morvane::Dialogs
