/*
 * Builds dialogs with short, long and missing texts on a headless engine and measures the
 * resulting rectangles. Each case goes through DialogOverlay::Build and one frame, after which the
 * card, title, message and buttons are compared in canvas units. The checks hold for all cases
 * alike; only the expected stacking of two buttons comes from the case itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reactivex/MainThread.h"
#include "libs/dialogs/DialogContent.h"
#include "libs/dialogs/DialogOverlay.h"
#include "platform/engine/Label.h"
#include "platform/engine/Theme.h"
#include "platform/engine/Viewport.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Morvane::Dialogs {
namespace {

using Engine::Node;
using Engine::Rect;

bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x =
  // 10 and one starting at x = 10 pass.
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Inside(const Rect& inner, const Rect& outer) {
  // The right and bottom edges may stick out by up to half a unit, which absorbs float rounding in
  // sums of position and size.
  return inner.x >= outer.x && inner.y >= outer.y && inner.Right() <= outer.Right() + 0.5f &&
         inner.Bottom() <= outer.Bottom() + 0.5f;
}

struct LayoutCase {
  const char* name;
  DialogContent content;
  // Compared only when the dialog has two buttons.
  bool stacked;
};

// One unbroken word of 3000 letters, so wrapping cannot rely on spaces.
const std::string kLongMessage(3000, 'a');

std::vector<LayoutCase> Cases() {
  return {
      {"english",
       {"Reset the counter?", "Your harm-free time starts again from now.", {"Cancel", "Reset"}},
       false},
      {"spanish",
       {"¿Quieres reiniciar el contador?",
        "El tiempo sin autolesiones volverá a empezar desde este mismo momento, pero tu diario se "
        "queda como está.",
        {"Cancelar", "Reiniciar"}},
       false},
      {"long captions",
       {"¿Guardar los cambios?",
        "Has cambiado tu diario de hoy.",
        {"Salir sin guardar nada de lo escrito",
         "Guardar los cambios en mi diario de hoy y seguir"}},
       true},
      {"one button",
       {"Listo", "Tu copia de seguridad se ha guardado correctamente en la nube.", {"Aceptar"}},
       false},
      {"huge message", {"Title", kLongMessage + " " + kLongMessage, {"No", "Yes"}}, false},
      {"huge title and message", {kLongMessage, kLongMessage, {"No", "Yes"}}, false},
      {"no title", {"", "Only a message.", {"OK"}}, false},
  };
}

class DialogLayout : public testing::TestWithParam<LayoutCase> {
 protected:
  // MainThread is static and shared by all tests in the process, so it is reset on both sides of
  // each one.
  void SetUp() override { Reactivex::MainThread::Reset(); }
  void TearDown() override { Reactivex::MainThread::Reset(); }
  Engine::HeadlessEngine engine;
};

TEST_P(DialogLayout, TextsWrapAndButtonsNeverOverlapOrLeaveTheCard) {
  const LayoutCase& c = GetParam();
  Node& root = DialogOverlay::Build(engine.GetStage().OverlayRoot(), c.content, nullptr);
  engine.Frame();
  Node& card = root;
  Rect cardRect = root.Find("card")->CanvasBounds();
  Rect canvas{0, 0, Engine::Viewport::kCanvasWidth, Engine::Viewport::kCanvasHeight};
  EXPECT_FLOAT_EQ(cardRect.width, Engine::Theme::DialogWidth);
  EXPECT_TRUE(Inside(cardRect, canvas)) << "card height " << cardRect.height;

  std::vector<Rect> buttons;
  // A one-button dialog uses "button" and a two-button dialog the other two names. The negative
  // button is collected before the positive one, and the left-to-right check below relies on that
  // order.
  for (const char* name : {"button", "negativeButton", "positiveButton"}) {
    if (Node* button = card.Find(name)) buttons.push_back(button->CanvasBounds());
  }
  ASSERT_EQ(buttons.size(), c.content.buttons.size());
  Rect message = card.Find("message")->CanvasBounds();
  Rect title = card.Find("title")->CanvasBounds();
  EXPECT_FALSE(Overlap(title, message));
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_TRUE(Inside(buttons[i], cardRect)) << "button " << i;
    EXPECT_GE(buttons[i].height, Engine::Theme::PrimaryButtonHeight);
    EXPECT_GE(buttons[i].y, message.Bottom()) << "buttons sit below the message";
    for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(Overlap(buttons[i], buttons[j]));
  }
  if (buttons.size() == 2) {
    // Buttons in one row share the same y, so a difference means that they are stacked.
    bool stacked = buttons[0].y != buttons[1].y;
    EXPECT_EQ(stacked, c.stacked);
    if (!stacked) {
      EXPECT_GT(buttons[1].x, buttons[0].x) << "the positive button is on the right";
    }
  }
  for (const char* name : {"button", "negativeButton", "positiveButton"}) {
    Node* button = card.Find(name);
    if (button) {
      // Captions must be shown in full, even the long ones that force the buttons to stack.
      EXPECT_FALSE(button->Find("label")->GetComponent<Engine::Label>()->IsEllipsized()) << name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, DialogLayout, testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.name;
  // Test names may hold only letters, digits and underscores, so "long captions" becomes
  // "long_captions".
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
});

}  // namespace
}  // namespace Morvane::Dialogs
