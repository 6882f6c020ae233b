/*
 * Runs the hope box screen against real files in temporary folders and checks adding, opening,
 * reading aloud, removing and layout. A test can fill the box through the screen, by typing a
 * path, or through its own HopeBox on data_, the folder the screen's services also use. In the
 * second case the box is filled before the screen opens, and can be asked afterwards what the
 * screen changed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "app/domain/hopebox/HopeBox.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "app/screens/hopebox/HopeBoxScene.h"
#include "app/screens/hopebox/HopeBoxView.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "platform/engine/Image.h"
#include "platform/engine/Node.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "platform/speech/SpeechService.h"
#include "platform/speech/testing/RecordingSynthesizer.h"
#include "tests/hopebox/MediaFixtures.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"
#include "tests/support/TemporaryFolder.h"

namespace Application::Core::View::Screens::HopeBox {
namespace {

namespace fs = std::filesystem;
using Domain::HopeBox::HopeItem;
using Infra::Providers::ServiceProvider;

// The hope box opened above a stand-in home screen, with its files in a folder of its own and
// no desktop file chooser or microphone (as in a headless run).
class HopeBoxSceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    // The data folder is set before the screen opens, so the screen and a HopeBox built on
    // data_.Path() work on the same files.
    ServiceProvider::UseDataFolder(data_.Path());
    RegisterStandInHome();
    HopeBoxScene::Register();
    Placeholders::PlaceholderScene::RegisterMissing();
  }

  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::HopeBox();
    engine_.Step(0.5);
  }
  // Stands in for a file chooser by typing the path into the input dialog. The frame after the
  // first tap gives the dialog time to appear, and the tap on the field gives it the focus before
  // typing.
  void AddByPath(const char* button, const fs::path& path) {
    engine_.Tap(button);
    engine_.Frame();
    engine_.Tap("InputDialogView/card/textInput");
    engine_.Type(path.string());
    engine_.Tap("InputDialogView/card/buttons/positiveButton");
    engine_.Frame();
  }
  // Steps frames until the worker's small copies have reached the tiles.
  bool WaitForPicture(const char* tile) {
    // Real sleeping is needed because the worker does not follow the engine's time. The limit is
    // 200 rounds of at least 10 ms, so about two seconds before false is returned; a picture that
    // is already there returns at once.
    for (int i = 0; i < 200; ++i) {
      if (!engine_.Get(tile).Find("picture")->GetComponent<Engine::Image>()->Source().empty())
        return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      engine_.Step(0.05);
    }
    return false;
  }
  bool Shown(const char* path) {
    Engine::Node* node = engine_.Find(path);
    return node && node->ActiveInHierarchy();
  }

  // data_ belongs to the box itself, while sources_ holds the files a user would bring in.
  TestSupport::TemporaryFolder data_;
  TestSupport::TemporaryFolder sources_;
};

TEST_F(HopeBoxSceneTest, ATypedPathBringsAPictureInAndABadFileSaysWhy) {
  TestSupport::Media::WritePicture(sources_.Path() / "beach.jpg", "jpeg", 800, 600);
  // The name says picture and the content says text, so the refusal checked below must come from
  // looking at the content.
  TestSupport::Media::WriteText(sources_.Path() / "notes.png", "not a picture");
  Open();
  EXPECT_TRUE(Shown("emptyText"));
  EXPECT_FALSE(Shown("randomButton"));

  AddByPath("addPictureButton", sources_.Path() / "beach.jpg");
  // Asserted rather than expected, because WaitForPicture uses the tile without checking that it
  // exists.
  ASSERT_NE(engine_.Find("items/item_0"), nullptr);
  EXPECT_FALSE(Shown("emptyText"));
  EXPECT_TRUE(WaitForPicture("items/item_0"));

  AddByPath("addPictureButton", sources_.Path() / "notes.png");
  EXPECT_TRUE(Shown("notice"));
  EXPECT_NE(engine_.TextOf("noticeText").find("not a picture"), std::string::npos);
  EXPECT_EQ(engine_.Find("items/item_1"), nullptr);
}

TEST_F(HopeBoxSceneTest, WithoutAMicrophoneRecordingSaysSoKindly) {
  Open();
  engine_.Tap("recordButton");
  EXPECT_TRUE(Shown("notice"));
  EXPECT_NE(engine_.TextOf("noticeText").find("No microphone"), std::string::npos);
}

TEST_F(HopeBoxSceneTest, AMessageOpensInLargeTypeAndIsRemovedWithItsTile) {
  Domain::HopeBox::HopeBox box(data_.Path());
  box.AddMessage("You have got through hard days before.", 1);
  TestSupport::Media::WriteSound(sources_.Path() / "song.wav", "wav");
  box.Add(HopeItem::kSound, sources_.Path() / "song.wav", "song", 2);
  Open();
  engine_.Tap("randomButton");
  auto& view = *engine_.Get("HopeBoxView").GetComponent<HopeBoxView>();
  // The pick is random, so the test asks only that one of the two items is open.
  ASSERT_TRUE(view.OpenIndex().has_value());

  engine_.Tap("itemView/closeButton");
  engine_.Tap("items/item_1");
  EXPECT_TRUE(Shown("itemView/sound"));
  EXPECT_TRUE(Shown("itemView/sound/playRow/playButton"));
  EXPECT_FALSE(Shown("itemView/readAloudButton")) << "a sound has no words to read";
  engine_.Tap("itemView/closeButton");

  engine_.Tap("items/item_0");
  EXPECT_EQ(engine_.TextOf("messageScroll/content/message"),
            "You have got through hard days before.");
  engine_.Tap("itemView/deleteButton");
  engine_.Frame();
  engine_.Tap("Dialog/positiveButton");
  engine_.Frame();
  EXPECT_FALSE(Shown("itemView"));
  // The removal was made through the screen, yet this separate box must see it. The sound then
  // moves up from item_1 to item_0.
  ASSERT_EQ(box.Items().size(), 1u);
  EXPECT_EQ(box.Items()[0].kind, "sound");
  EXPECT_EQ(engine_.TextOf("items/item_0/caption"), "song");
}

TEST_F(HopeBoxSceneTest, AnOpenMessageIsReadAloudUntilItIsClosed) {
  auto speech = std::make_shared<Platform::Testing::RecordingSynthesizer>(30.0);
  Platform::SpeechService::Use(speech);
  Domain::HopeBox::HopeBox box(data_.Path());
  box.AddMessage("You have got through hard days before.", 1);
  Open();
  engine_.Tap("items/item_0");
  ASSERT_TRUE(Shown("itemView/readAloudButton"));
  engine_.Tap("itemView/readAloudButton");
  // Synthesis has to finish before the frame is run, so that the frame finds speech ready to start
  // and IsSpeaking() can be checked without racing it.
  Platform::SpeechService::WaitForSynthesis();
  engine_.Frame();
  EXPECT_EQ(speech->Said(), std::vector<std::string>{"You have got through hard days before."});
  EXPECT_TRUE(Platform::SpeechService::IsSpeaking());
  engine_.Tap("itemView/closeButton");
  EXPECT_FALSE(Platform::SpeechService::IsSpeaking()) << "closing the message ends its reading";
  Platform::SpeechService::Reset();
}

TEST_F(HopeBoxSceneTest, TheLayoutFitsInBothLanguages) {
  Domain::HopeBox::HopeBox box(data_.Path());
  for (int i = 0; i < 7; ++i) box.AddMessage("A kind word " + std::to_string(i), i);
  // As long as a message may be typed: it scrolls between the buttons at any text size.
  std::string letter;
  while (letter.size() < 990) letter += "You matter, today and every day. ";
  box.AddMessage(letter, 8);
  TestSupport::Layout::ForEachLanguage([&](TestSupport::Layout::Language language) {
    // Each language gets a new engine in the small window, so labels and layout are built afresh
    // rather than carried over.
    Engine::HeadlessEngine engine(TestSupport::Layout::kSmallWindow, clock_.Get());
    engine.LoadScene(HopeBoxScene::kName);
    engine.Step(0.5);
    // Tile captions are one line by design; everything else shows all of its words.
    std::vector<std::string> cut;
    for (const std::string& path : TestSupport::Layout::CutLabels(engine.Get("HopeBoxView"))) {
      // A path is skipped only when it has both parts; a caption outside the tiles, or another
      // label inside one, still counts as cut.
      if (path.find("/caption") == std::string::npos || path.find("/items/") == std::string::npos)
        cut.push_back(path);
    }
    EXPECT_EQ(cut, std::vector<std::string>{});
    EXPECT_LE(engine.Get("items").CanvasBounds().Right(), TestSupport::Layout::kContentRight);
    TestSupport::Layout::SaveShot(engine, "hope_box", TestSupport::Layout::ShotName(language));

    auto& view = *engine.Get("HopeBoxView").GetComponent<HopeBoxView>();
    // Index 0 is a short message and the last, 7, is the long letter. size_t{0} gives both list
    // entries the same type, which the braced list needs.
    for (size_t i : {size_t{0}, box.Items().size() - 1}) {
      view.OpenItem(i);
      engine.Step(0.2);
      EXPECT_EQ(TestSupport::Layout::OverflowingLabels(engine.Get("itemView")),
                std::vector<std::string>{});
      const Engine::Rect text = engine.Get("messageScroll/content/message").CanvasBounds();
      const Engine::Rect shown = engine.Get("messageScroll").CanvasBounds();
      if (i == 0) {
        EXPECT_NEAR(text.Center().y, shown.Center().y, 2) << "a short message sits in the middle";
      } else {
        EXPECT_GT(text.height, shown.height) << "the long one scrolls";
        // y is the top edge and grows downwards, so this keeps the scrolling text above the
        // read-aloud button.
        EXPECT_LE(shown.Bottom(), engine.Get("itemView/readAloudButton").CanvasBounds().y);
      }
    }
    TestSupport::Layout::SaveShot(engine, "hope_box",
                                  "message_" + TestSupport::Layout::ShotName(language));
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::HopeBox
