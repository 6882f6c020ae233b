/*
 * Feeds synthetic SDL events through the real SDL queue and checks what reaches a focused text
 * field and a scroll view. Text, Key and Push queue events; Deliver has the backend poll them into
 * the stage and then runs a frame, so expectations belong after Deliver. SetUp lays the page out
 * once and focuses the field before any event is sent.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/engine/Stage.h"
#include "platform/engine/sdl/SdlBackend.h"
#include "platform/engine/widgets/Clipboard.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/TextInput.h"

namespace Engine {
namespace {

// The window backend's text path end to end on SDL's offscreen driver: typed text, an input
// method's composition, shortcut keys, the SDL clipboard and the wheel, as SDL reports them.
class SdlTextInput : public testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the backend opens, as SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Node& page = stage.SceneRoot().AddChild("page");
    page.SetRect({0, 0, 1080, 1920});
    scroll = &page.AddComponent<ScrollView>();
    Node& content = page.AddChild("content");
    content.SetAnchors({0, 0}, {1, 0});
    content.SetSize({0, 0});
    content.AddComponent<VerticalLayoutGroup>().SetFitHeight(true);
    Node& field = content.AddChild("field");
    field.SetSize({0, 136});
    input = &field.AddComponent<TextInput>("Name");
    // Makes the content 4136 high on a page of 1920, so that the wheel has something to scroll.
    content.AddChild("rest").SetSize({0, 4000});
    std::string error;
    backend = SdlBackend::Open({450, 800}, "test", error);
    // A fatal failure in SetUp keeps the test body from running with a null backend.
    ASSERT_TRUE(backend) << error;
    stage.RunFrame(1.0 / 30);
    input->Focus();
  }
  void TearDown() override { unsetenv("SDL_VIDEODRIVER"); }

  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // value on error.
  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void Text(const char* text, Uint32 type = SDL_TEXTINPUT, int start = 0) {
    // Zeroed first, and the copies below stop one byte short of the array, so the text always ends
    // in a null.
    SDL_Event event{};
    event.type = type;
    if (type == SDL_TEXTINPUT)
      std::strncpy(event.text.text, text, sizeof event.text.text - 1);
    else {
      std::strncpy(event.edit.text, text, sizeof event.edit.text - 1);
      event.edit.start = start;
    }
    Push(event);
  }
  void Key(SDL_Keycode code, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.keysym.mod = mod;
    Push(event);
  }
  void Deliver() {
    backend->Poll(stage);
    stage.RunFrame(1.0 / 30);
  }

  Stage stage;
  std::unique_ptr<SdlBackend> backend;
  ScrollView* scroll = nullptr;
  TextInput* input = nullptr;
};

TEST_F(SdlTextInput, TypedTextCompositionShortcutsAndTheClipboardArriveThroughSdl) {
  Text("hé");
  // Composition text is kept apart from the field's own text until it is committed.
  Text("ll", SDL_TEXTEDITING, 1);
  Deliver();
  EXPECT_EQ(input->Text(), "hé");
  EXPECT_EQ(input->Buffer().Composition(), "ll");
  // An empty composition clears "ll", so it is not left beside the committed "llo".
  Text("", SDL_TEXTEDITING);
  Text("llo");
  // Two steps left with shift from the end of "héllo" select "lo", which Ctrl+C then copies.
  Key(SDLK_LEFT, KMOD_LSHIFT);
  Key(SDLK_LEFT, KMOD_LSHIFT);
  Key(SDLK_c, KMOD_LCTRL);
  Deliver();
  EXPECT_EQ(input->Text(), "héllo");
  char* copied = SDL_GetClipboardText();
  EXPECT_STREQ(copied, "lo");
  // SDL allocates the returned string and leaves it to the caller to free.
  SDL_free(copied);
  SDL_SetClipboardText(" there");
  // Drops the selection and puts the caret at the end; otherwise the paste would replace "lo".
  Key(SDLK_END);
  Key(SDLK_v, KMOD_LCTRL);
  Deliver();
  EXPECT_EQ(input->Text(), "héllo there");
  EXPECT_EQ(Clipboard::Current().GetText(), " there");
}

TEST_F(SdlTextInput, TheWheelScrollsThePageUnderThePointer) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.y = -2;
  event.wheel.preciseY = -2;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  Push(event);
  Deliver();
  // Two wheel steps towards the user move the content up by 192, which is 96 canvas units a step.
  EXPECT_FLOAT_EQ(scroll->ContentAnchoredPosition().y, 192);
}

}  // namespace
}  // namespace Engine
