#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/reactivex/MainThread.h"
#include "platform/engine/audio/SilentAudioDevice.h"
#include "platform/speech/EspeakSynthesizer.h"
#include "platform/speech/SpeechService.h"

namespace Platform {
namespace {

using Morvane::Reactivex::MainThread;

// A quote of the app read aloud through the real espeak-ng and the silent device that tests use
// for sound: the speech is made off the main thread, then plays for as long as it lasts.
class SpeechServiceTest : public testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    previous_ = Engine::AudioDevice::Use(device_);
    SpeechService::Reset();
  }
  void TearDown() override {
    SpeechService::Reset();
    Engine::AudioDevice::Use(previous_);
    MainThread::Reset();
  }
  // Lets the worker finish, then runs the frame that starts the sound.
  static void Synthesised() {
    SpeechService::WaitForSynthesis();
    MainThread::StepFrames(1);
  }

  std::shared_ptr<Engine::SilentAudioDevice> device_ =
      std::make_shared<Engine::SilentAudioDevice>();
  std::shared_ptr<Engine::AudioDevice> previous_;
};

constexpr const char* kQuote =
    "You do not have to see the whole staircase. Just take the first step. One breath at a time "
    "is enough for today.";
constexpr int kWords = 22;

TEST_F(SpeechServiceTest, AQuotePlaysForAboutAsLongAsItsWordsTakeAtACalmPace) {
  bool ended = false;
  SpeechService::Speak(kQuote, "en", [&ended] { ended = true; });
  EXPECT_TRUE(SpeechService::IsSpeaking());
  Synthesised();
  ASSERT_EQ(device_->History().size(), 1u);
  const double seconds = SpeechService::PlayingSeconds();
  // 22 words at 140 a minute are 9.4 s; the pauses at full stops and espeak-ng's own timing
  // move that a little, never by half.
  const double expected = kWords * 60.0 / SpeechService::kCalmWordsPerMinute;
  EXPECT_GT(seconds, expected * 0.6) << seconds;
  EXPECT_LT(seconds, expected * 1.5) << seconds;

  MainThread::StepSeconds(seconds - 0.5);
  EXPECT_TRUE(SpeechService::IsSpeaking());
  EXPECT_FALSE(ended);
  MainThread::StepSeconds(1.0);
  EXPECT_FALSE(SpeechService::IsSpeaking());
  EXPECT_TRUE(ended) << "the speech played out";
}

TEST_F(SpeechServiceTest, SpanishHasAVoiceAndTheCalmPaceIsSlowerThanAQuickOne) {
  EspeakSynthesizer espeak;
  const std::string text = "Respira despacio. Estás a salvo ahora.";
  const SpokenAudio calm = espeak.Synthesize(text, "es", 140);
  const SpokenAudio quick = espeak.Synthesize(text, "es", 280);
  ASSERT_GT(calm.Seconds(), 0);
  EXPECT_LT(quick.Seconds(), calm.Seconds() * 0.8);
}

TEST_F(SpeechServiceTest, StoppingOrSpeakingAgainEndsWhatWasSaidAndDropsItsLateSound) {
  int ended = 0;
  SpeechService::Speak(kQuote, "en", [&ended] { ++ended; });
  SpeechService::Speak("Hello.", "en", [&ended] { ended += 10; });
  EXPECT_EQ(ended, 1) << "the first was replaced";
  Synthesised();
  ASSERT_EQ(device_->History().size(), 1u) << "only the newest request is heard";
  EXPECT_LT(SpeechService::PlayingSeconds(), 3.0);

  SpeechService::Stop();
  EXPECT_EQ(ended, 11);
  EXPECT_FALSE(SpeechService::IsSpeaking());
  EXPECT_TRUE(device_->Sounding().empty()) << "nothing sounds after Stop";

  // A stop while synthesising: the sound that arrives later is never played.
  SpeechService::Speak(kQuote, "en");
  SpeechService::Stop();
  Synthesised();
  EXPECT_EQ(device_->History().size(), 1u);
}

}  // namespace
}  // namespace Platform
