/*
 * Checks that the card screen shows what is typed, stores it when the screen is left and brings it
 * back on the next visit. Storage is read after Leave, since the tests expect the text there once
 * the visit is over. The last test opens the share screen from home and checks that closing it
 * returns there.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/card/CardScene.h"
#include "app/screens/card/CardView.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/screens/support/ClockedScreenTest.h"

namespace Application::Core::View::Screens::Card {
namespace {

using Morvane::Storage::StorageService;

class CardSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    RegisterStandInHome();
    CardScene::Register();
  }
  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Card();
    engine_.Step(1.2);
  }
  void Leave() {
    engine_.Press(Engine::Key::Back);
    engine_.Step(0.3);
  }
};

TEST_F(CardSceneTest, AnEmptyFieldShowsTheDefaultMessageAndIsStoredEmptyWhenLeft) {
  StorageService::SaveString(CardView::kStorageKey, "old");
  Open();
  EXPECT_EQ(engine_.TextOf("cardText"), "old");
  engine_.Tap("textInput");
  // Three presses erase the three letters of "old".
  for (int i = 0; i < 3; ++i) engine_.Press(Engine::Key::Backspace);
  engine_.Step(0.1);
  // The comparison covers just the opening 12 characters of the default message.
  EXPECT_EQ(engine_.TextOf("cardText").substr(0, 12), "I am having ");
  Leave();
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "HomeScene");
  // The fallback "absent" tells an empty stored text from a key that was never written. The
  // default message is display only and does not reach storage.
  EXPECT_EQ(StorageService::GetString(CardView::kStorageKey, "absent"), "");
  Open();
  EXPECT_EQ(engine_.TextOf("cardText").substr(0, 12), "I am having ");
}

TEST_F(CardSceneTest, WhatIsWrittenShowsOnTheCardAndIsThereOnTheNextVisit) {
  Open();
  engine_.Tap("textInput");
  engine_.Type("Please sit with me.");
  engine_.Step(0.1);
  EXPECT_EQ(engine_.TextOf("cardText"), "Please sit with me.");
  Leave();
  EXPECT_EQ(StorageService::GetString(CardView::kStorageKey, ""), "Please sit with me.");
  // A fresh visit has to rebuild the card from storage, not from the field left behind.
  Open();
  EXPECT_EQ(engine_.TextOf("cardText"), "Please sit with me.");
}

TEST_F(CardSceneTest, TheShareScreenClosesBackToWhereItWasOpened) {
  Infra::Providers::NavigationProvider::Home();
  engine_.Frame();
  Infra::Providers::NavigationProvider::Share();
  engine_.Step(0.3);
  ASSERT_EQ(Engine::SceneLoader::CurrentScene(), "ShareScene");
  EXPECT_EQ(engine_.TextOf("shareButton/label"), "Share");
  engine_.Tap("closeButton");
  engine_.Step(0.3);
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "HomeScene");
}

}  // namespace
}  // namespace Application::Core::View::Screens::Card
