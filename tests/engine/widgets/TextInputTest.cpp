/*
 * Tests the text field widget inside a headless scene with a one-line name field and a multi-line
 * notes field. Tapping or Focus directs the keyboard to a field, after which Type and Press act on
 * whichever field holds the focus. The name field's events are recorded in vectors, so tests can
 * check how often and with what text they fired. Input method compositions and some pointer events
 * are pushed straight into the stage's input and take effect in the next frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/engine/widgets/Clipboard.h"
#include "platform/engine/widgets/TextInput.h"
#include "platform/engine/widgets/TextInputMethod.h"

namespace Engine {
namespace {

class TextInputs : public testing::Test {
 protected:
  void SetUp() override {
    // Current() is shared beyond this fixture, so text copied by an earlier test could otherwise
    // leak in.
    Clipboard::Current().SetText("");
    SceneRegistry::Register("InputScene", [this](Node& root) {
      Node& name = root.AddChild("nameInput");
      name.SetRect({48, 200, 984, 130});
      // The local node hides the member of the same name, hence this->.
      this->name = &name.AddComponent<TextInput>("Your name");
      this->name->OnValueChanged().Subscribe(
          [this](const std::string& text) { changes.push_back(text); });
      this->name->OnSubmit().Subscribe(
          [this](const std::string& text) { submitted.push_back(text); });
      this->name->OnEndEdit().Subscribe([this](const std::string& text) { ended.push_back(text); });
      Node& notes = root.AddChild("notesInput");
      notes.SetRect({48, 400, 984, 400});
      // The second argument makes the field multi-line, so Enter breaks the line instead of
      // submitting.
      this->notes = &notes.AddComponent<TextInput>("Notes", true);
    });
    engine.LoadScene("InputScene");
  }

  // Before the engine, so they outlive it: a focused field reports its end of editing while the
  // engine takes the scene down.
  std::vector<std::string> changes, submitted, ended;
  HeadlessEngine engine;
  TextInput* name = nullptr;
  TextInput* notes = nullptr;
};

TEST_F(TextInputs, TappingFocusesAndTypingReachesTheField) {
  EXPECT_THROW(engine.Type("lost"), std::runtime_error);  // nothing focused yet
  engine.Tap("nameInput");
  ASSERT_TRUE(name->IsFocused());
  engine.Type("Sam");
  engine.Type("ía");
  engine.Press(Key::Backspace);
  EXPECT_EQ(engine.TextOf("nameInput"), "Samí");
  // Each Type call raises one change with the full text, not one per character. Backspace removes
  // the "a" and leaves the two-byte "í" whole.
  EXPECT_EQ(changes, (std::vector<std::string>{"Sam", "Samía", "Samí"}));
  // Moving the focus to another field is what ends editing here, and the end event carries the
  // final text.
  engine.Tap("notesInput");
  EXPECT_FALSE(name->IsFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Samí"}));
  engine.Type("more");
  EXPECT_EQ(name->Text(), "Samí");
  EXPECT_EQ(notes->Text(), "more");
}

TEST_F(TextInputs, TextSetByCodeRaisesTheChangeOnlyWhenAskedTo) {
  name->SetTextWithoutNotify("stored notes");
  EXPECT_EQ(engine.TextOf("nameInput"), "stored notes");
  EXPECT_TRUE(changes.empty());
  name->SetText("stored notes");  // no change, no event
  EXPECT_TRUE(changes.empty());
  name->SetText("new");
  EXPECT_EQ(changes, (std::vector<std::string>{"new"}));
}

TEST_F(TextInputs, PasteReplacesTheSelectionAndAMaskedFieldNeverCopies) {
  engine.Tap("nameInput");
  engine.Type("hello world");
  // Selects "world" from the end, which the paste below then replaces.
  for (int i = 0; i < 5; ++i) engine.Press(Key::SelectLeft);
  engine.Press(Key::Copy);
  EXPECT_EQ(Clipboard::Current().GetText(), "world");
  Clipboard::Current().SetText("there\nand back");
  engine.Press(Key::Paste);
  // The one-line field turns the pasted line break into a space, while the clipboard keeps it.
  EXPECT_EQ(name->Text(), "hello there and back");

  name->SetMasked(true);
  engine.Press(Key::SelectAll);
  // On a masked field Cut must leave both sides alone: the clipboard still holds the earlier text
  // and the field loses nothing.
  engine.Press(Key::Cut);
  EXPECT_EQ(Clipboard::Current().GetText(), "there\nand back");
  EXPECT_EQ(name->Text(), "hello there and back");
}

TEST_F(TextInputs, EnterSubmitsOneLineAndBreaksTheLineOfSeveral) {
  engine.Tap("nameInput");
  engine.Type("Ana");
  // In a one-line field Enter submits, ends editing and gives up the focus, with both events
  // carrying the text.
  engine.Press(Key::Enter);
  EXPECT_EQ(submitted, (std::vector<std::string>{"Ana"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"Ana"}));
  EXPECT_FALSE(name->IsFocused());

  notes->Focus();
  engine.Type("one");
  engine.Press(Key::Enter);
  engine.Type("two");
  // Up moves from the end of "two" to the first line and Home to its start; without Up the ">"
  // would land before "two".
  engine.Press(Key::Up);
  engine.Press(Key::Home);
  engine.Type(">");
  EXPECT_EQ(notes->Text(), ">one\ntwo");
}

TEST_F(TextInputs, AnInputMethodsCompositionIsShownButOnlyTheCommittedTextCounts) {
  notes->Focus();
  engine.Type("ab");
  // Puts the caret between "a" and "b", which is where the committed text has to appear.
  engine.Press(Key::Left);
  engine.GetStage().Input().Push(InputRouter::TextEditing{"にほ", 2});
  engine.Frame();
  EXPECT_EQ(notes->Text(), "ab");
  EXPECT_EQ(notes->Buffer().Composition(), "にほ");
  EXPECT_TRUE(engine.CaptureElement("notesInput", testing::TempDir() + "TextInputs_composing.png"));
  // Ends the composition before the commit arrives, and both events are handled in the same frame.
  engine.GetStage().Input().Push(InputRouter::TextEditing{"", 0});
  engine.GetStage().Input().Push(InputRouter::TextInput{"日本"});
  engine.Frame();
  EXPECT_EQ(notes->Text(), "a日本b");
  EXPECT_EQ(notes->Buffer().Composition(), "");
}

TEST_F(TextInputs, ATapPutsTheCaretUnderTheFinger) {
  name->SetTextWithoutNotify("hello");
  Rect box = engine.Get("nameInput").CanvasBounds();
  // The point is (86, 265), just inside the start of the text at half the field's height, so the
  // caret should land before the "h".
  Vec2 atStart{box.x + 36 + 2, box.y + box.height / 2};
  engine.GetStage().Input().Push(InputRouter::PointerDown{0, atStart});
  // Press and release are queued together, so a single frame must both focus the field and place
  // the caret.
  engine.GetStage().Input().Push(InputRouter::PointerUp{0, atStart});
  engine.Frame();
  engine.Type("Oh ");
  EXPECT_EQ(name->Text(), "Oh hello");
}

// Stands in for the phone's keyboard: records what the fields asked of it.
class RecordingInputMethod : public TextInputMethod {
 public:
  void Show(Rect rect) override { shown.push_back(rect); }
  void Hide() override { ++hidden; }
  std::vector<Rect> shown;
  int hidden = 0;
};

TEST_F(TextInputs, AFocusedFieldAsksForTheKeyboardOverItsRectangleAndLetsItGo) {
  // Shared ownership lets the test read the recordings after the method has been uninstalled.
  auto keyboard = std::make_shared<RecordingInputMethod>();
  TextInputMethod::Install(keyboard);
  engine.Tap("nameInput");
  // Moving the focus hides the keyboard for the first field and shows it for the second, which
  // gives the first of the two hides counted below.
  engine.Tap("notesInput");
  engine.Get("notesInput").SetActive(false);  // a hidden field lets go as well
  engine.Frame();
  // Uninstalled before the checks, because a failing ASSERT returns at once and would leave the
  // recorder installed for later tests.
  TextInputMethod::Install(nullptr);
  ASSERT_EQ(keyboard->shown.size(), 2u);
  EXPECT_EQ(keyboard->shown[0], (Rect{48, 200, 984, 130}));
  EXPECT_EQ(keyboard->shown[1], (Rect{48, 400, 984, 400}));
  EXPECT_EQ(keyboard->hidden, 2);
  EXPECT_EQ(engine.GetStage().Input().Focused(), nullptr);
}

TEST_F(TextInputs, ANonInteractableFieldTakesNeitherFocusNorText) {
  name->SetInteractable(false);
  // Tap reports a target it cannot press by throwing, so a test cannot silently tap a disabled
  // field.
  EXPECT_THROW(engine.Tap("nameInput"), std::runtime_error);
  EXPECT_FALSE(name->IsFocused());
}

}  // namespace
}  // namespace Engine
