/*
 * Feeds short text scripts to a ScriptRunner over a headless engine and checks what they do to the
 * scene, what they print and how they fail. SetUp registers and loads one small scene whose button
 * raises a shared tap count and rewrites a label, so a test can tell how far a script got. Run
 * hands back a Failure that tests false after success and otherwise holds the message. The failure
 * table reuses the same scene through a parameterized fixture.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/automation/ScriptRunner.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace Engine {
namespace {

// A scene with a counter button and a label that shows the count.
class Scripts : public testing::Test {
 protected:
  void SetUp() override {
    // LoadScene asks for this builder by name, so it has to be registered first; running it fills
    // in label and subscription.
    SceneRegistry::Register("CountScene", [this](Node& root) {
      Node& count = root.AddChild("count");
      count.SetRect({0, 0, 1080, 100});
      label = &count.AddComponent<Label>("0 taps");
      Node& add = root.AddChild("panel").AddChild("addButton");
      add.SetRect({100, 400, 400, 200});
      add.AddComponent<Panel>();
      auto& button = add.AddComponent<Button>();
      subscription = button.OnClick().Subscribe(
          [this](Button::Unit) { label->SetText(std::to_string(++taps) + " taps"); });
      root.AddChild("gone").SetActive(false);
      Node& window = root.AddChild("window");
      window.SetRect({0, 1500, 1080, 200});
      // The window covers y 1500 to 1700 and its child starts at 1500 + 300 = 1800, so clipping
      // alone makes "below" count as hidden.
      window.SetClipChildren(true);
      window.AddChild("below").SetRect(
          {0, 300, 200, 100});  // inside the canvas, outside the window
    });
    engine.LoadScene("CountScene");
  }
  // The click handler captures the fixture and writes to label and taps, so it is cut off before
  // those fields are destroyed.
  void TearDown() override { subscription.Dispose(); }
  Automation::Failure Run(const std::string& text) { return runner.Run(text, "test.script"); }

  // The runner is built from the engine's automation and the folder's path, so both are declared
  // before it and destroyed after it.
  TestSupport::TemporaryFolder shots;
  HeadlessEngine engine;
  ScriptRunner runner{engine.Automation(), shots.Path()};
  Label* label = nullptr;
  int taps = 0;
  Morvane::Reactivex::Disposable subscription;
};

TEST_F(Scripts, ARunOfCommandsCommentsAndBlankLinesSucceeds) {
  auto failure =
      Run("# counting\n"
          "expect-scene CountScene\n"
          "\n"
          "tap addButton   # once\n"
          "tap panel/addButton\n"
          "expect-text count \"2 taps\"\n"
          "expect-contains count taps\n"
          "expect-visible addButton\n"
          "expect-hidden gone\n"
          "expect-hidden below\n"
          "wait 1.5\n"
          "shot counted\n");
  EXPECT_FALSE(failure) << *failure;
  // One tap named the button alone and the other gave its path under "panel"; both must reach the
  // same node.
  EXPECT_EQ(taps, 2);
  EXPECT_TRUE(std::filesystem::exists(shots.Path() / "counted.png"));
}

TEST_F(Scripts, DumpPrintsTheTreeIndentedWithHiddenNodesAndLabelTexts) {
  std::ostringstream out;
  runner.SetOutput(out);
  ASSERT_FALSE(Run("tap addButton\ndump\n"));
  // Only the inactive node is marked hidden: "below" is clipped away, and expect-hidden accepts
  // it, yet the dump lists it plainly.
  EXPECT_EQ(out.str(),
            "scene CountScene\n"
            "CountScene\n"
            "  count \"1 taps\"\n"
            "  panel\n"
            "    addButton\n"
            "  gone hidden\n"
            "  window\n"
            "    below\n");

  // The runner keeps writing to the same stream, so the first dump is emptied out before the next
  // comparison. A dump of one node starts at that node with no indent.
  out.str("");
  ASSERT_FALSE(Run("dump panel\ndump gone\n"));
  EXPECT_EQ(out.str(), "panel\n  addButton\ngone hidden\n");
}

struct FailingLine {
  const char* line;
  const char* message;
};

class ScriptFailures : public Scripts, public testing::WithParamInterface<FailingLine> {};

TEST_P(ScriptFailures, StopWithOneLineNamingTheLineAndWhatWasFound) {
  auto failure =
      Run(std::string("expect-scene CountScene\n") + GetParam().line + "\ntap addButton\n");
  ASSERT_TRUE(failure);
  EXPECT_EQ(*failure, std::string("test.script:2: ") + GetParam().line + ": " + GetParam().message);
  EXPECT_EQ(taps, 0) << "nothing after the failing line runs";
}

// Unquoted words after the node are joined into one expected text, as in "1 taps". The waits cover
// both ends of the range as well as inf and nan, which parse as numbers in many readers but must
// be refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptFailures,
    testing::Values(
        FailingLine{"tap nothing", "\"nothing\" was not found"},
        FailingLine{"tap gone", "\"gone\" is hidden"},
        FailingLine{"tap count", "\"count\" is not interactable"},
        FailingLine{"expect-text count 1 taps", "expected text \"1 taps\" but found \"0 taps\""},
        FailingLine{"expect-scene HomeScene",
                    "expected scene \"HomeScene\" but the scene is \"CountScene\""},
        FailingLine{"expect-hidden addButton", "\"addButton\" is visible"},
        FailingLine{"type hello", "nothing has the focus to type \"hello\" into"},
        FailingLine{"key home",
                    "unknown key \"home\" (back, enter, tab, shift+tab, space, left or right)"},
        FailingLine{"wait soon", "expected SECONDS from 0 to 86400 (a day), found \"soon\""},
        FailingLine{"wait 1e308", "expected SECONDS from 0 to 86400 (a day), found \"1e308\""},
        FailingLine{"wait 86400.5", "expected SECONDS from 0 to 86400 (a day), found \"86400.5\""},
        FailingLine{"wait inf", "expected SECONDS from 0 to 86400 (a day), found \"inf\""},
        FailingLine{"wait nan", "expected SECONDS from 0 to 86400 (a day), found \"nan\""},
        FailingLine{"wait -1", "expected SECONDS from 0 to 86400 (a day), found \"-1\""},
        FailingLine{"drag addButton 10 0 1e308", "expected SECONDS from 0 to 86400"},
        FailingLine{"drag addButton 10", "expected DX DY numbers"},
        FailingLine{"shot ../escape", "expected a plain NAME for the shot"},
        FailingLine{"dump nothing", "\"nothing\" was not found"},
        FailingLine{"dump panel extra", "unexpected \"extra\" after the node"},
        FailingLine{"jump addButton", "unknown command \"jump\""}));

// The upper bound is inclusive: 86400 passes here, while 86400.5 is refused in the table above.
TEST_F(Scripts, AWaitOfADayIsTheLongestAllowed) { EXPECT_FALSE(Run("wait 86400\n")); }

// A runaway line (megabytes without a newline) must not be copied whole into the failure line.
TEST_F(Scripts, AFailureQuotesAtMost200CharactersOfItsLine) {
  const std::string word(5'000'000, 'x');
  // The long word comes once as the command itself, once after an unknown command and once as a
  // bad argument, which the message would normally quote again.
  for (const std::string& line :
       {word, "jump " + word, "wait " + word, "jump " + std::string(194, 'a') + "\xc3\xb1z"}) {
    auto failure = Run(line + "\n");
    ASSERT_TRUE(failure);
    EXPECT_LT(failure->size(), 320u) << failure->substr(0, 400);
    // 195 characters are compared because the last line may be cut at 199, one short of the limit,
    // to keep its two-byte letter whole.
    const std::string start = "test.script:1: " + line.substr(0, 195);
    EXPECT_EQ(failure->rfind(start, 0), 0u) << failure->substr(0, 400);
    EXPECT_NE(failure->find("...: "), std::string::npos) << *failure;
  }
  // Cut before the two-byte letter rather than through it.
  auto failure = Run("jump " + std::string(194, 'a') + "\xc3\xb1z\n");
  ASSERT_TRUE(failure);
  // "jump " and 194 letters make 199 bytes, and the next letter would fill bytes 200 and 201, so
  // the quote ends at 199.
  EXPECT_EQ(failure->substr(0, failure->find("...")),
            "test.script:1: jump " + std::string(194, 'a'));
}

}  // namespace
}  // namespace Engine
