/*
 * Checks a shared busy indicator driven by counted Show and Hide calls, and a stream wrapper that
 * makes those calls. While its stage lives, the indicator stays up until the counter returns to 0.
 * Its nodes survive a scene load but go away with the stage, after which a new Show builds them in
 * the next one. WithLoader counts one Show per subscription and one Hide when the stream ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/reactivex/MainThread.h"
#include "core/reactivex/Subject.h"
#include "libs/utils/ui/Loader.h"
#include "libs/utils/ui/ReactiveExtensions.h"
#include "platform/engine/Button.h"
#include "platform/engine/Panel.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"

namespace Morvane::Utils::UI {
namespace {

using Reactivex::Subject;

class LoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    Reactivex::MainThread::Reset();
    // The counter is static, so a Show left open by one test would keep the indicator up in the
    // next.
    Loader::Reset();
    for (const char* scene : {"LoaderSceneA", "LoaderSceneB"}) {
      Engine::SceneRegistry::Register(scene, [](Engine::Node& root) {
        Engine::Node& node = root.AddChild("screenButton");
        node.SetRect({240, 1600, 600, 136});
        node.AddComponent<Engine::Panel>(Engine::Theme::Tide);
        node.AddComponent<Engine::Button>();
      });
    }
    engine = std::make_unique<Engine::HeadlessEngine>();
    engine->LoadScene("LoaderSceneA");
  }
  void TearDown() override {
    // The loader is reset while the engine still exists, because the indicator's nodes belong to
    // the stage that engine.reset() destroys.
    Loader::Reset();
    engine.reset();
    Reactivex::MainThread::Reset();
  }

  std::unique_ptr<Engine::HeadlessEngine> engine;
};

TEST_F(LoaderTest, TheIndicatorStaysUpUntilEveryShowHasItsHide) {
  Loader::Show();
  Loader::Show();
  Loader::Hide();
  engine->Frame();
  EXPECT_TRUE(Loader::IsShown());
  EXPECT_EQ(Loader::Counter(), 1);
  Loader::Hide();
  EXPECT_FALSE(Loader::IsShown());
  // The counter is already 0 here. If it dropped to -1, the next Show would bring it only to 0 and
  // the indicator would stay down.
  Loader::Hide();
  EXPECT_EQ(Loader::Counter(), 0) << "an extra Hide never goes below 0";
  Loader::Show();
  EXPECT_TRUE(Loader::IsShown()) << "and owes no Show afterwards";
}

TEST_F(LoaderTest, WhileUpItCoversTheSceneAndOutlivesASceneLoad) {
  // Tap returns a failure text, or an empty result when the tap went through, so EXPECT_FALSE
  // means success here.
  EXPECT_FALSE(engine->Automation().Tap("screenButton"));
  Loader::Show();
  engine->Frame();
  auto failure = engine->Automation().Tap("screenButton");
  ASSERT_TRUE(failure);
  // The reason is checked as well, so a tap that failed for another cause, such as a missing node,
  // wouldn't pass for a covered one.
  EXPECT_NE(failure->find("covered"), std::string::npos) << *failure;
  engine->LoadScene("LoaderSceneB");
  EXPECT_TRUE(Loader::IsShown());
  ASSERT_NE(engine->Find("Loader/content"), nullptr);
  Loader::Hide();
  engine->Frame();
  EXPECT_FALSE(engine->Automation().Tap("screenButton"));
}

TEST_F(LoaderTest, ANewStageGetsItsOwnIndicator) {
  Loader::Show();
  engine->Frame();
  // The engine goes while a Show is still open. IsShown then has to notice that the nodes are gone
  // instead of relying on the open count.
  engine.reset();
  EXPECT_FALSE(Loader::IsShown()) << "the old stage took its nodes with it";
  engine = std::make_unique<Engine::HeadlessEngine>();
  engine->LoadScene("LoaderSceneA");
  Loader::Show();
  engine->Frame();
  EXPECT_TRUE(Loader::IsShown());
  EXPECT_NE(engine->Find("Loader/content/card/spinner"), nullptr);
}

TEST_F(LoaderTest, WithLoaderKeepsTheIndicatorUpUntilTheStreamEndsInAnyWay) {
  struct Ending {
    const char* name;
    // Each ending receives both the source and the subscription and uses the one it needs, so one
    // loop covers all three ways to stop.
    std::function<void(Subject<int>&, Reactivex::Disposable&)> end;
  } endings[] = {
      {"completion", [](Subject<int>& s, Reactivex::Disposable&) { s.OnCompleted(); }},
      {"failure", [](Subject<int>& s,
                     Reactivex::Disposable&) { s.OnError(Reactivex::Error::Failure("offline")); }},
      {"unsubscription", [](Subject<int>&, Reactivex::Disposable& d) { d.Dispose(); }},
  };
  for (const Ending& ending : endings) {
    // A fresh subject is needed per case, since one that has completed or failed can't emit again.
    Subject<int> work;
    auto stream = ReactiveExtensions::WithLoader(work.AsObservable());
    EXPECT_FALSE(Loader::IsShown()) << "nothing shows before a subscription";
    Reactivex::Disposable subscription =
        stream.Subscribe([](int) {}, [](const Reactivex::Error&) {});
    // A value alone doesn't end the wait: the indicator has to stay up until the stream itself
    // stops.
    work.OnNext(1);
    EXPECT_TRUE(Loader::IsShown()) << ending.name;
    ending.end(work, subscription);
    EXPECT_FALSE(Loader::IsShown()) << ending.name;
    EXPECT_EQ(Loader::Counter(), 0) << ending.name;
  }
}

}  // namespace
}  // namespace Morvane::Utils::UI
