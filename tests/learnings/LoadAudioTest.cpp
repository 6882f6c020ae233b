/*
 * Loads narration audio through the real downloader and a loopback HTTP server, and checks which
 * answers become clips, which become errors and what is cached. Answer() maps request paths to
 * good, broken, slow or missing files, while Load() subscribes to the loader and runs main-thread
 * frames until a clip or an error arrives. Two further tests skip the loader and call the
 * downloader's limits and the Ogg check directly. The tests need the built Ogg sound and are
 * skipped without it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/actions/learnings/LoadAudio.h"
#include "core/reactivex/MainThread.h"
#include "platform/downloads/CurlAudioDownloader.h"
#include "platform/downloads/OggVorbisCheck.h"
#include "platform/resources/Resources.h"
#include "tests/http/LoopbackHttpServer.h"

namespace Application::Core::Actions {
namespace {

using Morvane::Reactivex::MainThread;
using TestSupport::LoopbackHttpServer;

// Binary mode keeps the bytes unchanged on every platform. A file that cannot be opened gives an
// empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The span only points into the text, so the string must live as long as the span is used. A
// temporary passed inside one full expression is fine.
std::span<const std::byte> Bytes(const std::string& text) {
  return std::as_bytes(std::span(text.data(), text.size()));
}

// One stream's outcome, as the screen sees it.
struct Outcome {
  Engine::ClipPtr clip;
  std::optional<std::string> error;
  bool Done() const { return clip || error; }
};

// Narration served by a real HTTP server on the loopback interface: whole Ogg pages, a 404, an
// HTML page, a cut-off file, a slow answer and a redirect to a local file.
class LoadAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainThread::Reset();
    const auto path = Platform::Resources::PathOf("sounds/chant_loop.ogg");
    if (!path) GTEST_SKIP() << "the build made no Ogg Vorbis sounds (oggenc missing)";
    // The sound is read before any request is made, so Answer() finds it complete.
    ogg_ = ReadFile(*path);
    server_.Redirect("/to-file", "file://" + path->string());
  }
  void TearDown() override { MainThread::Reset(); }

  LoopbackHttpServer::Response Answer(const LoopbackHttpServer::Request& request) {
    const std::string& target = request.target;
    if (target == "/good.ogg" || target == "/other.ogg") return {200, ogg_, "audio/ogg"};
    if (target == "/slow.ogg") {
      // Longer than the one-second stall limit used below, and long enough to count the frames
      // that run meanwhile.
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      return {200, ogg_, "audio/ogg"};
    }
    if (target == "/page.ogg") return {200, "<html><body>Sign in</body></html>", "text/html"};
    if (target == "/cut.ogg") return {200, ogg_.substr(0, ogg_.size() * 2 / 3), "audio/ogg"};
    return {404, "not here", "text/plain"};
  }

  // Runs frames until the stream ends, as the app's loop would; the bound only keeps a broken
  // build from hanging.
  Outcome Load(const std::string& url, int* frames = nullptr) {
    Outcome outcome;
    auto subscription = loader_.Execute(url).Subscribe(
        [&](const Engine::ClipPtr& clip) { outcome.clip = clip; },
        [&](const Morvane::Reactivex::Error& error) { outcome.error = error.message; });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int run = 0;
    while (!outcome.Done() && std::chrono::steady_clock::now() < limit) {
      // Finished downloads are posted to the main thread, so the result arrives only while frames
      // are being run; sleeping alone would wait until the limit.
      MainThread::StepFrames(1);
      ++run;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (frames) *frames = run;
    return outcome;
  }

  // The server's handler reads ogg_, so ogg_ is declared first and destroyed after the server.
  std::string ogg_;
  LoopbackHttpServer server_{[this](const auto& request) { return Answer(request); }};
  LoadAudio loader_{std::make_shared<Platform::CurlAudioDownloader>(
      [](std::function<void()> work) { MainThread::Post(std::move(work)); })};
};

TEST_F(LoadAudioTest, AWholeOggFileBecomesAClipThatIsKeptForTheRun) {
  const Outcome first = Load(server_.Url("/good.ogg"));
  ASSERT_TRUE(first.clip) << first.error.value_or("");
  EXPECT_GT(first.clip->Length(), 0.5);
  EXPECT_TRUE(loader_.IsCached(server_.Url("/good.ogg")));
  // The second time answers at once, without frames and without asking the server.
  Engine::ClipPtr again;
  // No frame is run after this call, so the clip can only be here if the subscription delivered it
  // immediately.
  loader_.Execute(server_.Url("/good.ogg")).Subscribe([&](const Engine::ClipPtr& c) { again = c; });
  EXPECT_EQ(again, first.clip);
  EXPECT_EQ(server_.RequestCount(), 1);
}

TEST_F(LoadAudioTest, FailuresCarryTheDesignedTextsAndAreNotKept) {
  struct Case {
    std::string url;
    std::string error;  // the message starts with this
  };
  // The HTML page and the cut-off file arrive with status 200 and fail only when their content is
  // examined. The redirect leads to a sound file that exists and is whole, so its error comes from
  // the kind of address and not from a missing file.
  const Case cases[] = {
      {server_.Url("/missing.ogg"), "Could not load AudioClip: HTTP 404"},
      {server_.Url("/page.ogg"), "No audio loaded"},
      {server_.Url("/cut.ogg"), "No audio loaded"},
      {server_.Url("/to-file"), "Could not load AudioClip: "},
      {"ftp://127.0.0.1/story_1_page_1.ogg",
       "Could not load AudioClip: only http, https and file addresses are loaded"},
      {"", "Could not load AudioClip: "},
      {"http://127.0.0.1:1/story_1_page_1.ogg", "Could not load AudioClip: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const Outcome outcome = Load(c.url);
    ASSERT_TRUE(outcome.error);
    EXPECT_TRUE(outcome.error->starts_with(c.error)) << *outcome.error;
    EXPECT_FALSE(loader_.IsCached(c.url));
  }
  // A failure is tried again on the next request.
  const int before = server_.RequestCount();
  EXPECT_TRUE(Load(server_.Url("/missing.ogg")).error);
  EXPECT_EQ(server_.RequestCount(), before + 1);
}

TEST_F(LoadAudioTest, ASlowAnswerKeepsTheFramesRunningAndASecondRequestJoinsIt) {
  Outcome prefetched;
  // This request is still open when Load() asks for the same address. Both must end with the same
  // clip from a single request to the server.
  loader_.Execute(server_.Url("/slow.ogg")).Subscribe([&](const Engine::ClipPtr& clip) {
    prefetched.clip = clip;
  });
  int frames = 0;
  const Outcome outcome = Load(server_.Url("/slow.ogg"), &frames);
  ASSERT_TRUE(outcome.clip) << outcome.error.value_or("");
  EXPECT_EQ(prefetched.clip, outcome.clip);
  // At 2 ms a frame the wait allows about 750 frames; the bound of 100 leaves room for sleeps that
  // take longer on a busy machine.
  EXPECT_EQ(server_.RequestCount(), 1);
  // 1.5 seconds of waiting at 2 ms a frame: the loop went on the whole time.
  EXPECT_GT(frames, 100);
}

TEST_F(LoadAudioTest, AStalledOrOversizedTransferEnds) {
  Platform::CurlAudioDownloader::Options options;
  // The server stays silent for 1.5 s, so a limit of one second ends the transfer first. The
  // cancel flag stays false throughout, so cancelling is not what ends it.
  options.stallSeconds = 1;
  std::atomic<bool> cancelled{false};
  const auto stalled =
      Platform::CurlAudioDownloader::Download(server_.Url("/slow.ogg"), options, cancelled);
  ASSERT_TRUE(stalled.networkError);
  // Back to the defaults, so that only the size limit, half the file, can stop the second
  // transfer.
  options = {};
  options.maxBytes = ogg_.size() / 2;
  const auto large =
      Platform::CurlAudioDownloader::Download(server_.Url("/good.ogg"), options, cancelled);
  ASSERT_TRUE(large.networkError);
  EXPECT_TRUE(large.networkError->starts_with("the file is larger than")) << *large.networkError;
}

TEST_F(LoadAudioTest, OnlyAWholeOggVorbisStreamPassesTheCheck) {
  using Platform::OggVorbisCheck;
  EXPECT_TRUE(OggVorbisCheck::IsComplete(Bytes(ogg_)));
  // The cuts range from an empty input to a file that lacks only its last byte; none may pass as
  // complete.
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{27}, std::size_t{4096}, ogg_.size() / 2, ogg_.size() - 1}) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(OggVorbisCheck::IsComplete(Bytes(ogg_.substr(0, size))));
  }
  EXPECT_FALSE(OggVorbisCheck::IsComplete(Bytes("<!doctype html><html></html>")));
  std::string garbled = ogg_;
  // XOR with a value other than zero changes both bytes but not the length. PagesAreWhole still
  // accepts the file, because it looks at how the pages are laid out and not at their contents.
  garbled[garbled.size() / 2] ^= 0x5A;
  garbled[garbled.size() / 2 + 1] ^= 0x5A;
  EXPECT_TRUE(OggVorbisCheck::PagesAreWhole(Bytes(garbled)))
      << "the page structure stays; what the codec makes of it is libvorbis's call";
}

}  // namespace
}  // namespace Application::Core::Actions
