/*
 * Plays story 5 on a silent audio device, with a downloader that answers only when a test tells it
 * to, and checks how pages, sound, status text and buttons move together. Tests advance time with
 * engine_.Step and take their readings just before or after the two seconds a page waits before
 * its narration. Arrive and Fail complete a download, and clipLength_ is how far to step for a
 * narration to end. Reading aloud sounds on the same device, so a test can tell which of the two
 * voices is heard.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/actions/learnings/LoadAudio.h"
#include "app/domain/content/StoriesRepository.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/learnings/ContentScenes.h"
#include "app/screens/learnings/StoryView.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/downloads/testing/ScriptedAudioDownloader.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/TextSystem.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/resources/Resources.h"
#include "platform/speech/SpeechService.h"
#include "platform/speech/testing/RecordingSynthesizer.h"
#include "tests/screens/support/ClockedScreenTest.h"
#include "tests/screens/support/LayoutCheck.h"

namespace Application::Core::View::Screens::Learnings {
namespace {

using Domain::Content::StoriesRepository;
using Morvane::Localizations::LocalizationService;
using TestSupport::ScreenTestClock;

// Story "5" (four pages) with narration that arrives when the test answers it.
class StorySceneTest : public TestSupport::ClockedScreenTest {
 protected:
  void SetUp() override {
    ClockedScreenTest::SetUp();
    const auto path = Platform::Resources::PathOf("sounds/chant_loop.ogg");
    // The skip leaves SetUp here, and TearDown still runs. device_ is then null, which is how
    // TearDown knows that there is no device to put back.
    if (!path) GTEST_SKIP() << "the build made no Ogg Vorbis sounds (oggenc missing)";
    std::ifstream file(*path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto* begin = reinterpret_cast<const std::byte*>(text.data());
    // Copies the bytes into the member, because text is gone when SetUp ends while Arrive needs
    // them throughout the test.
    ogg_.assign(begin, begin + text.size());
    device_ = std::make_shared<Engine::SilentAudioDevice>();
    previous_ = Engine::AudioDevice::Use(device_);
    // Measured from the same bytes that Arrive delivers, so the steps in the tests follow the real
    // length of the clip.
    clipLength_ = device_->LoadMemory(ogg_, "page.ogg")->Length();
    // Registered before a story is opened, so that its page requests reach downloader_, where the
    // tests can see and answer them.
    Infra::Providers::DependencyProvider::Set(std::make_shared<Actions::LoadAudio>(downloader_));
    clock_.SetNow(ScreenTestClock::Local(2026, 3, 5, 8, 0, 0));
    RegisterStandInHome();
    ContentScenes::Register();
    story_ = *StoriesRepository::GetStory("5");
  }
  void TearDown() override {
    // Gives back the device that was in use before, so the silent one does not stay on for other
    // tests.
    if (device_) Engine::AudioDevice::Use(previous_);
    ClockedScreenTest::TearDown();
  }

  void Open() {
    Infra::Providers::NavigationProvider::Home();
    engine_.Frame();
    Infra::Providers::NavigationProvider::Learning(
        "Story", std::static_pointer_cast<const Domain::Learnings::Learning>(story_));
    engine_.Frame();
  }
  std::string Url(int page) const { return story_->GetAudioUrl(page); }
  // An answer is a pair of error and bytes: here no error and the clip, in Fail an error and no
  // bytes. The ASSERT ends only this helper, so after a failed answer the test goes on and may
  // report more failures.
  void Arrive(int page) { ASSERT_TRUE(downloader_->Answer(Url(page), {std::nullopt, ogg_})); }
  void Fail(int page) { ASSERT_TRUE(downloader_->Answer(Url(page), {std::string("refused"), {}})); }
  StoryView& View() { return *engine_.Get("StoryView").GetComponent<StoryView>(); }
  std::string Message() { return engine_.TextOf("message"); }
  std::string Status() { return engine_.TextOf("loadStatusText"); }
  bool Sounding() { return !device_->Sounding().empty(); }
  // A node that does not exist counts as not shown, just like one that is inactive or under an
  // inactive parent.
  bool Shown(const char* node) {
    Engine::Node* found = engine_.Find(node);
    return found && found->ActiveInHierarchy();
  }

  std::vector<std::byte> ogg_;
  double clipLength_ = 0;
  std::shared_ptr<Engine::SilentAudioDevice> device_;
  std::shared_ptr<Engine::AudioDevice> previous_;
  std::shared_ptr<Platform::Testing::ScriptedAudioDownloader> downloader_ =
      std::make_shared<Platform::Testing::ScriptedAudioDownloader>();
  std::shared_ptr<const Domain::Content::Story> story_;
};

TEST_F(StorySceneTest, PlaysEveryPageInTurnEachAtLeastTwoSecondsAfterItShowsThenStops) {
  Open();
  EXPECT_EQ(engine_.TextOf("title"), story_->GetTitle());
  EXPECT_EQ(Status(), "Loading");
  EXPECT_TRUE(downloader_->IsPending(Url(1)));
  EXPECT_TRUE(downloader_->IsPending(Url(2))) << "the next page is fetched at once";
  EXPECT_FALSE(Shown("previousButton"));
  EXPECT_TRUE(Shown("nextButton"));
  EXPECT_TRUE(Shown("pauseButton"));
  EXPECT_FALSE(Shown("playButton"));
  Arrive(1);
  Arrive(2);
  // 1.2 s is short of the two seconds, and the 0.9 s below brings it to 2.1 s, just past them. The
  // text is already there at the first reading.
  engine_.Step(1.2);
  EXPECT_EQ(Message(), story_->GetPage(1));
  EXPECT_FALSE(Sounding()) << "a clip that arrived early still waits for the two seconds";
  EXPECT_EQ(Status(), "Loading");
  engine_.Step(0.9);
  EXPECT_TRUE(Sounding());
  EXPECT_EQ(Status(), "");

  // The narration began at most 0.1 s ago or so, and stepping its full length takes it past its
  // end and turns the page.
  engine_.Step(clipLength_);
  EXPECT_EQ(View().page, 2);
  engine_.Step(1.2);
  EXPECT_EQ(Message(), story_->GetPage(2));
  EXPECT_TRUE(Shown("previousButton"));
  // Page 3 is still downloading when page 2 ends: page 3 shows, then plays when it arrives.
  engine_.Step(1.0);
  EXPECT_TRUE(Sounding()) << "page 2 was cached by the prefetch";
  engine_.Step(clipLength_);
  EXPECT_EQ(View().page, 3);
  // The two seconds are long over, so only the missing download keeps page 3 silent. That is why
  // 0.1 s is enough once it arrives.
  engine_.Step(3.0);
  EXPECT_FALSE(Sounding());
  EXPECT_EQ(Status(), "Loading");
  Arrive(3);
  engine_.Step(0.1);
  EXPECT_TRUE(Sounding());
  Arrive(4);
  // Covers the rest of page 3 and then the two seconds that page 4 waits, with its clip already
  // there.
  engine_.Step(clipLength_ + 2.2);
  EXPECT_EQ(View().page, 4);
  EXPECT_FALSE(Shown("nextButton"));
  EXPECT_TRUE(Sounding());
  engine_.Step(clipLength_ + 5);
  EXPECT_EQ(View().page, 4) << "after the last page nothing more happens";
  EXPECT_FALSE(Sounding());
  EXPECT_EQ(Message(), story_->GetPage(4));
}

TEST_F(StorySceneTest, NextTwiceWithinTwoSecondsMovesOnePageAndGoingBackUsesTheCache) {
  Open();
  Arrive(1);
  Arrive(2);
  engine_.Tap("nextButton");
  engine_.Step(0.5);
  // Comes only 0.5 s after the first tap, so it is ignored and the story stays on page 2 instead
  // of reaching page 3.
  engine_.Tap("nextButton");
  engine_.Step(0.1);
  EXPECT_EQ(View().page, 2);
  engine_.Step(2.0);
  EXPECT_TRUE(Sounding());
  // Now 0.5 + 0.1 + 2.0 = 2.6 s after the first tap, so a page turn is accepted again.
  engine_.Tap("previousButton");
  engine_.Step(2.1);
  EXPECT_EQ(View().page, 1);
  EXPECT_TRUE(Sounding()) << "page 1 played again without a new download";
  EXPECT_EQ(std::count(downloader_->Urls().begin(), downloader_->Urls().end(), Url(1)), 1);
}

TEST_F(StorySceneTest, PausingWhileLoadingCancelsAndPlayStartsAgainFromTheCache) {
  Open();
  engine_.Step(0.5);
  engine_.Tap("pauseButton");
  EXPECT_TRUE(Shown("playButton"));
  // The pause cancels the playback but not the download: the answer is still taken, and the clip
  // is kept for the play further down.
  Arrive(1);
  engine_.Step(3.0);
  EXPECT_FALSE(Sounding()) << "the paused playback never starts";
  engine_.Step(60);
  EXPECT_EQ(View().page, 1) << "and nothing moves on by itself";
  engine_.Tap("playButton");
  // Play starts the two seconds anew even though the clip is cached: silent at 1.9 s, sounding at
  // 2.1 s.
  engine_.Step(1.9);
  EXPECT_FALSE(Sounding());
  engine_.Step(0.2);
  EXPECT_TRUE(Sounding());
}

TEST_F(StorySceneTest, AFailedDownloadShowsFailKeepsTheTextAndIsTriedAgainOnPlay) {
  Open();
  Fail(1);
  engine_.Step(1.2);
  EXPECT_EQ(Status(), "Fail");
  EXPECT_EQ(Message(), story_->GetPage(1));
  EXPECT_TRUE(Shown("pauseButton"));
  // After a failure the story still counts as playing and shows pause, so trying again takes a
  // pause and then a play.
  engine_.Tap("pauseButton");
  engine_.Tap("playButton");
  EXPECT_EQ(Status(), "Loading");
  EXPECT_TRUE(downloader_->IsPending(Url(1))) << "a failure is not kept: it downloads again";
  Arrive(1);
  engine_.Step(2.1);
  EXPECT_TRUE(Sounding());
}

TEST_F(StorySceneTest, CloseGoesBackAndLeavingStopsTheNarration) {
  Open();
  Arrive(1);
  engine_.Step(2.1);
  EXPECT_TRUE(Sounding());
  engine_.Tap("closeButton");
  engine_.Step(0.1);
  // Home is where Open came from, so that is where close leads.
  EXPECT_EQ(Engine::SceneLoader::CurrentScene(), "HomeScene");
  EXPECT_FALSE(Sounding());
}

// One voice at a time: reading aloud pauses the narration, which stays paused after the
// reading, and the story's own play, a page turn or leaving end the reading.
TEST_F(StorySceneTest, ReadingAloudPausesTheNarrationAndPlayTurningOrLeavingEndsTheReading) {
  auto speech = std::make_shared<Platform::Testing::RecordingSynthesizer>();
  Platform::SpeechService::Use(speech);
  // Counts the voices on the device that are the reading, known by its clip name speech.wav, when
  // spoken is true, and all others when it is false. With one narration and one reading sounding,
  // each call gives 1.
  auto voices = [this](bool spoken) {
    int count = 0;
    for (const auto& voice : device_->Sounding()) count += (voice.clip == "speech.wav") == spoken;
    return count;
  };
  // Waits for the synthesis and then steps 0.1 s, so that the reading has begun before anything is
  // checked.
  auto readAloud = [this] {
    engine_.Tap("readAloudButton");
    Platform::SpeechService::WaitForSynthesis();
    engine_.Step(0.1);
  };
  Open();
  Arrive(1);
  Arrive(2);
  engine_.Step(2.1);
  ASSERT_EQ(voices(false), 1) << "the narration plays";

  readAloud();
  ASSERT_EQ(speech->Said().size(), 1u);
  EXPECT_EQ(speech->Said().back(), story_->GetPage(1));
  EXPECT_EQ(voices(true), 1);
  EXPECT_EQ(voices(false), 0) << "the narration paused for the reading";
  EXPECT_TRUE(Shown("playButton"));
  // Long enough for this synthesizer's reading to end by itself.
  engine_.Step(1.5);
  EXPECT_EQ(voices(true), 0) << "the reading is over";
  EXPECT_EQ(voices(false), 0) << "and the narration waits for play";
  EXPECT_EQ(View().page, 1);
  EXPECT_TRUE(Shown("playButton"));

  readAloud();
  engine_.Tap("playButton");
  engine_.Step(0.1);
  EXPECT_FALSE(Platform::SpeechService::IsSpeaking()) << "play ends the reading";
  // Play brings back the two seconds before the narration, so the 0.1 s above would be too short
  // to hear it.
  engine_.Step(2.1);
  EXPECT_EQ(voices(false), 1);
  EXPECT_EQ(voices(true), 0);

  readAloud();
  engine_.Tap("nextButton");
  engine_.Step(0.1);
  EXPECT_FALSE(Platform::SpeechService::IsSpeaking()) << "the words were the page left behind";
  EXPECT_EQ(View().page, 2);

  readAloud();
  EXPECT_EQ(speech->Said().back(), story_->GetPage(2));
  // The same button starts and stops the reading. No frame is stepped before the check, so it has
  // to stop at the tap.
  engine_.Tap("readAloudButton");
  EXPECT_FALSE(Platform::SpeechService::IsSpeaking()) << "pressed again it stops";
  readAloud();
  engine_.Tap("closeButton");
  engine_.Step(0.1);
  EXPECT_FALSE(Platform::SpeechService::IsSpeaking()) << "leaving stops it";
  EXPECT_TRUE(device_->Sounding().empty());
  // Takes the recorder out again, as SpeechService is shared by the tests of the process.
  Platform::SpeechService::Reset();
}

TEST_F(StorySceneTest, TheLayoutFitsInBothLanguages) {
  TestSupport::Layout::ForEachLanguage([&](Morvane::Localizations::Language language) {
    Open();
    // By 1.5 s the page text is showing. No download is answered in this test, so the layout is
    // measured while the story is still loading.
    engine_.Step(1.5);
    TestSupport::Layout::ExpectNotCut(engine_, {"title", "message"});
    const float status = engine_.Get("loadStatusText").CanvasBounds().y;
    // The page scrolls above the status line; at the designed size a page fits without it.
    EXPECT_LE(engine_.Get("scroll").CanvasBounds().Bottom(), status + TestSupport::Layout::kSlack);
    if (Engine::TextSystem::Scale() == 1) {
      EXPECT_LE(engine_.Get("card").CanvasBounds().Bottom(), status + TestSupport::Layout::kSlack);
    }
    TestSupport::Layout::SaveShot(engine_, "story", TestSupport::Layout::ShotName(language));
  });
}

}  // namespace
}  // namespace Application::Core::View::Screens::Learnings
