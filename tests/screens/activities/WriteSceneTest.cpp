/*
 * Types into the write screen, presses save and checks the notes that end up in today's track. The
 * helpers cover one visit up to the open dialog, and a test that goes on has to close that dialog
 * before it leaves or types again. Notes are read back through the action provider, so the checks
 * see the stored result and not the text on the screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/infra/providers/ActionProvider.h"
#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "tests/screens/activities/AmbientScreenTest.h"

namespace Application::Core::View::Screens::Activities {
namespace {

class WriteSceneTest : public AmbientScreenTest {
 protected:
  std::string TodaysNotes() {
    return Infra::Providers::ActionProvider::GetDailyTrack()
        ->Execute(Morvane::Utils::DateTime::Now())
        .GetNotes();
  }
  // Empty text skips the typing, so save is pressed on an untouched field.
  void WriteAndSave(const std::string& text) {
    Open("Write");
    if (!text.empty()) {
      engine_.Tap("notesInput");
      engine_.Type(text);
    }
    engine_.Tap("saveButton");
    engine_.Step(0.1);
  }
};

TEST_F(WriteSceneTest, SavingAddsTheTextToTodaysNotesAndSaysSoOnce) {
  WriteAndSave("A heavy morning.");
  EXPECT_EQ(TodaysNotes(), "A heavy morning.");
  EXPECT_EQ(engine_.TextOf("Dialog/title"), "Saved");
  EXPECT_EQ(engine_.TextOf("Dialog/button"), "Close");
  EXPECT_FALSE(engine_.Get("saveButton").GetComponent<Engine::Button>()->Interactable());
  engine_.Tap("Dialog/button");
  engine_.Step(0.1);
  // One save per visit: more words and another press add nothing.
  engine_.Tap("notesInput");
  engine_.Type(" More.");
  // The first save disabled the button. Enabling it by hand lets the second press through, so the
  // unchanged notes show that the one-save rule does not rest on the disabled button alone.
  engine_.Get("saveButton").GetComponent<Engine::Button>()->SetInteractable(true);
  engine_.Tap("saveButton");
  engine_.Step(0.1);
  EXPECT_EQ(TodaysNotes(), "A heavy morning.");
}

TEST_F(WriteSceneTest, ASecondVisitOnTheSameDayAppendsAfterOneEmptyLineEvenWhenEmpty) {
  WriteAndSave("Morning words.");
  engine_.Tap("Dialog/button");
  Leave();
  WriteAndSave("Evening words.");
  EXPECT_EQ(TodaysNotes(), "Morning words.\n\nEvening words.");
  engine_.Tap("Dialog/button");
  Leave();
  // An empty save still appends the separator, so the notes now end in two line breaks.
  WriteAndSave("");
  EXPECT_EQ(TodaysNotes(), "Morning words.\n\nEvening words.\n\n");
}

}  // namespace
}  // namespace Application::Core::View::Screens::Activities
