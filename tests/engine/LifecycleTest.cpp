/*
 * Checks the order in which component hooks run while scenes load, nodes hide or show, and nodes
 * are destroyed. Test components write each hook into one journal, which is compared as a whole,
 * so a missing, extra or misplaced call fails. Scenes are builder functions registered by name and
 * run by the scene loader. Outside a frame a load takes effect at once; during a frame, loads and
 * destruction wait until the frame ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/Stage.h"

namespace Engine {
namespace {

// Global because the components are created inside scene builders, which have no access to the
// fixture. It is cleared before each test, and again inside tests to drop the entries from setting
// up.
std::vector<std::string> journal;

// Stands in for a subscription: it writes an entry when its owner disposes of it, which shows when
// owned things end.
struct Disposer {
  std::string name;
  void Dispose() { journal.push_back(name + ".dispose"); }
};

// Writes every hook into the journal; `label` is a field the layout sets after AddComponent.
class Recorder : public Component {
 public:
  // The builder assigns this after AddComponent returns. An entry starting with "unset" would mean
  // that a hook ran too early.
  std::string label = "unset";

 protected:
  void OnCreate() override {
    journal.push_back(label + ".create");
    // Ends after OnDestroy has run, whereas what OnShow hands over below ends after each OnHide.
    Own(Disposer{label + ".life"});
  }
  void OnShow() override {
    journal.push_back(label + ".show");
    OwnWhileShown(Disposer{label + ".shown"});
  }
  void Update(float) override { journal.push_back(label + ".update"); }
  void OnHide() override { journal.push_back(label + ".hide"); }
  void OnDestroy() override { journal.push_back(label + ".destroy"); }
};

class Lifecycle : public testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    SceneRegistry::Register("FirstScene", [](Node& root) {
      root.AddChild("screen").AddComponent<Recorder>().label = "first";
      // Nested under a panel, so surviving a scene change means being moved out of a parent that
      // is destroyed.
      Node& keeper = root.AddChild("panel").AddChild("keeper");
      keeper.AddComponent<Recorder>().label = "keeper";
      keeper.SetSurvivesSceneChange(true);
    });
    SceneRegistry::Register("SecondScene", [](Node& root) {
      root.AddChild("screen").AddComponent<Recorder>().label = "second";
    });
  }
  Stage stage;
};

TEST_F(Lifecycle, HooksRunInOrderAfterTheLayoutSetTheFields) {
  ASSERT_TRUE(SceneLoader::LoadScene("FirstScene"));
  stage.RunFrame(1.0 / 30);
  EXPECT_EQ(journal, (std::vector<std::string>{"first.create", "first.show", "keeper.create",
                                               "keeper.show", "first.update", "keeper.update"}));
}

TEST_F(Lifecycle, HidingEndsShownSubscriptionsAndShowingAgainRestartsThem) {
  SceneLoader::LoadScene("FirstScene");
  Node& screen = *stage.Find("FirstScene/screen");
  journal.clear();
  screen.SetActive(false);
  // The keeper is still active and updates, which proves that the frame ran while the screen was
  // skipped.
  stage.RunFrame(0.1);  // no update while hidden
  screen.SetActive(true);
  // Showing again repeats OnShow but not OnCreate. Both changes take effect directly in SetActive,
  // without waiting for a frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"first.hide", "first.shown.dispose", "keeper.update",
                                               "first.show"}));
}

TEST_F(Lifecycle, ASceneLoadDestroysTheOldSceneButKeepsSurvivors) {
  SceneLoader::LoadScene("FirstScene");
  journal.clear();
  SceneLoader::LoadScene("SecondScene");
  // The old scene is taken down completely before the new one is created. The keeper has no entry,
  // so it was neither hidden nor shown again.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"first.hide", "first.shown.dispose", "first.destroy",
                                      "first.life.dispose", "second.create", "second.show"}));
  EXPECT_EQ(SceneLoader::CurrentScene(), "SecondScene");
  EXPECT_EQ(stage.Find("FirstScene"), nullptr);
  ASSERT_NE(stage.Find("keeper"), nullptr);
  // Its old parent panel went with the scene, so it now hangs directly under the scene root.
  EXPECT_EQ(stage.Find("keeper")->Parent(), &stage.SceneRoot());
}

// A component that, during its Update, destroys its own node and loads another scene, as a
// click handler that navigates does.
class Navigator : public Component {
 protected:
  void Update(float) override {
    GetNode().Destroy();
    // The component is still running its own Update, so the node may only be marked here; freeing
    // it now would pull the object from under this method.
    journal.push_back(GetNode().IsDestroyed() ? "marked" : "gone");
    SceneLoader::LoadScene("SecondScene");
    // The load is only requested at this point, so the old scene's name is still reported.
    journal.push_back("still " + SceneLoader::CurrentScene());
  }
};

TEST_F(Lifecycle, DestroyAndSceneLoadsDuringAFrameWaitForItsEnd) {
  SceneRegistry::Register("NavScene",
                          [](Node& root) { root.AddChild("nav").AddComponent<Navigator>(); });
  SceneLoader::LoadScene("NavScene");
  journal.clear();
  stage.RunFrame(1.0 / 30);
  // The new scene appears after both Update entries, within the same RunFrame call.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"marked", "still NavScene", "second.create", "second.show"}));
  EXPECT_EQ(SceneLoader::CurrentScene(), "SecondScene");
}

// Removes its own node as soon as it is created, as a one-shot helper might.
class SelfRemover : public Component {
 protected:
  void OnCreate() override {
    GetNode().Destroy();
    journal.push_back("removed");
  }
  void OnDestroy() override { journal.push_back("remover.destroy"); }
};

TEST_F(Lifecycle, ANodeDestroyedWhileItsSceneIsBuiltGoesOnceTheSceneHasStarted) {
  SceneRegistry::Register("RemoverScene", [](Node& root) {
    root.AddChild("helper").AddComponent<SelfRemover>();
    root.AddChild("screen").AddComponent<Recorder>().label = "after";
  });
  SceneLoader::LoadScene("RemoverScene");
  // The removal is requested in the first OnCreate but carried out last, after the sibling has
  // been created and shown, so starting the scene does not lose a node halfway.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"removed", "after.create", "after.show", "remover.destroy"}));
  EXPECT_EQ(stage.Find("helper"), nullptr);
  EXPECT_NE(stage.Find("screen"), nullptr);
}

TEST_F(Lifecycle, LoadingAnUnknownSceneFailsAndKeepsTheCurrentOne) {
  SceneLoader::LoadScene("FirstScene");
  EXPECT_FALSE(SceneLoader::LoadScene("NoSuchScene"));
  EXPECT_EQ(SceneLoader::CurrentScene(), "FirstScene");
}

}  // namespace
}  // namespace Engine
