#include <gtest/gtest.h>

#include "core/reactivex/MainThread.h"
#include "libs/analytics/FirebaseEventLogger.h"
#include "libs/firebase/FirebaseAnalyticsService.h"
#include "libs/firebase/FirebaseConfigurationService.h"
#include "libs/firebase/FirebaseDynamicLinkService.h"
#include "libs/firebase/FirebaseReferralService.h"
#include "libs/storage/StorageService.h"
#include "platform/analytics/testing/RecordingAppAnalyticsTransport.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/links/LinkQueue.h"
#include "platform/remoteconfig/testing/ScriptedRemoteConfigSource.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Morvane::FirebaseW {
namespace {

using Platform::RemoteConfigResult;
using Platform::Testing::RecordingAppAnalyticsTransport;
using Platform::Testing::ScriptedRemoteConfigSource;
using Reactivex::MainThread;

// The modules as the app builds them, over recording stand-ins.
struct Modules {
  // With `available` false, the core and the services that depend on it report false.
  // `development` makes analytics switch collection off instead of on.
  explicit Modules(bool available, bool development = false)
      : transport(std::make_shared<RecordingAppAnalyticsTransport>(available)),
        source(std::make_shared<ScriptedRemoteConfigSource>()),
        core(std::make_shared<FirebaseCoreService>(transport)),
        analytics(std::make_shared<FirebaseAnalyticsService>(core, transport, development)),
        configuration(std::make_shared<FirebaseConfigurationService>(analytics, source)),
        links(std::make_shared<FirebaseDynamicLinkService>(core)),
        referral(std::make_shared<FirebaseReferralService>(links)) {}

  // Members are built in the order declared here, whatever the initialiser list says. Each service
  // takes pointers declared above it, so moving one up would hand it a pointer not yet built.
  std::shared_ptr<RecordingAppAnalyticsTransport> transport;
  std::shared_ptr<ScriptedRemoteConfigSource> source;
  std::shared_ptr<FirebaseCoreService> core;
  std::shared_ptr<FirebaseAnalyticsService> analytics;
  std::shared_ptr<FirebaseConfigurationService> configuration;
  std::shared_ptr<FirebaseDynamicLinkService> links;
  std::shared_ptr<FirebaseReferralService> referral;
};

// Returns what the stream emits during `Subscribe`. The callback refers to a local vector, so the
// stream must not emit after this returns; the fetch test, whose answer comes later, keeps its own
// vector.
std::vector<bool> Collect(const Reactivex::Observable<bool>& stream) {
  std::vector<bool> values;
  stream.Subscribe([&](bool value) { values.push_back(value); });
  return values;
}

class FirebaseModulesTest : public ::testing::Test {
 protected:
  // The clock counts in ticks of 100 ns: 17'000'000'000'000'000 / 10'000'000 gives 1'700'000'000
  // seconds, the first start expected by the analytics test.
  FirebaseModulesTest() : clock_(17'000'000'000'000'000, "UTC") { Clean(); }
  // This body runs before the members are destroyed, so the process is reset while the memory
  // storage and virtual clock are still in place.
  ~FirebaseModulesTest() override { Clean(); }
  static void Clean() { TestSupport::ResetProcess(); }

  TestSupport::ScopedMemoryStorage storage_;
  Platform::ScopedClock<Platform::VirtualClock> clock_;
};

TEST_F(FirebaseModulesTest, WithoutTheDependenciesEveryModuleReportsFalseAndNothingHappens) {
  Modules modules(false);
  // With a link already waiting, the zero count at the end cannot come from an empty queue.
  Platform::LinkQueue::Push("https://x/?utm_id=1");

  EXPECT_EQ(Collect(modules.core->Initialize()), std::vector<bool>{false});
  EXPECT_EQ(Collect(modules.analytics->Initialize()), std::vector<bool>{false});
  EXPECT_EQ(Collect(modules.configuration->Initialize()), std::vector<bool>{false});
  EXPECT_EQ(Collect(modules.links->Initialize()), std::vector<bool>{false});
  MainThread::StepFrames(2);

  EXPECT_EQ(modules.source->fetches, 0);
  EXPECT_TRUE(modules.transport->calls.empty()) << "collection never switched on";
  EXPECT_FALSE(Analytics::FirebaseEventLogger::IsReady());
  EXPECT_FALSE(Storage::StorageService::Has("firebase_first_open_app_time"));
  int received = 0;
  modules.links->OnReceiveLink().Subscribe([&](const DynamicLink&) { ++received; });
  EXPECT_EQ(received, 0) << "no listener was registered";
}

TEST_F(FirebaseModulesTest,
       AnalyticsReadinessSwitchesCollectionOnRecordsTheFirstStartAndFlushesTheQueue) {
  Modules modules(true);
  // The early logger has a transport of its own, so the event held until analytics is ready shows
  // up in `queued`, apart from the module's own calls.
  auto queued = std::make_shared<RecordingAppAnalyticsTransport>();
  Analytics::FirebaseEventLogger early(queued);
  early.LogEvent("open_app", std::nullopt);

  EXPECT_EQ(Collect(modules.analytics->Initialize()), std::vector<bool>{true});

  EXPECT_EQ(modules.transport->calls,
            (std::vector<std::string>{"collection on", "property first_open_app_time 1700000000"}));
  EXPECT_EQ(Storage::StorageService::GetString("firebase_first_open_app_time"), "1700000000");
  EXPECT_EQ(queued->calls, std::vector<std::string>{"event open_app {}"});

  // The storage still holds the first start, so the property is not sent again and switching
  // collection on is the only call.
  Modules later(true);
  Collect(later.analytics->Initialize());
  EXPECT_EQ(later.transport->calls, std::vector<std::string>{"collection on"})
      << "the first start is kept";

  Modules development(true, true);
  Collect(development.analytics->Initialize());
  EXPECT_EQ(development.transport->calls.front(), "collection off");
}

TEST_F(FirebaseModulesTest, FetchedValuesAreActivatedAndAFailedFetchKeepsThem) {
  Modules modules(true);
  std::vector<bool> fetched;
  modules.configuration->OnFetched().Subscribe([&](bool ok) { fetched.push_back(ok); });
  std::vector<bool> readiness;
  modules.configuration->Initialize().Subscribe([&](bool ok) { readiness.push_back(ok); });
  EXPECT_TRUE(readiness.empty()) << "waits for the answer";

  modules.source->Answer(RemoteConfigResult{true, {{"experiment", "spring"}}});
  EXPECT_EQ(readiness, std::vector<bool>{true});
  EXPECT_EQ(modules.configuration->GetString("experiment", "-"), "spring");
  EXPECT_EQ(modules.configuration->GetString("other", "-"), "-");

  std::vector<bool> again;
  modules.configuration->Fetch().Subscribe([&](bool ok) { again.push_back(ok); });
  // A failed answer still reaches `OnFetched`, giving {true, false}, while the values activated by
  // the first answer stay readable.
  modules.source->Answer(RemoteConfigResult{false, {}});
  EXPECT_EQ(again, std::vector<bool>{false});
  EXPECT_EQ(fetched, (std::vector<bool>{true, false}));
  EXPECT_EQ(modules.configuration->GetString("experiment", "-"), "spring");
}

TEST_F(FirebaseModulesTest, TheFirstLinkWithAnIdIsCapturedAndStoredRepeatsHandledOnce) {
  Modules modules(true);
  Collect(modules.links->Initialize());
  std::vector<std::string> seen;
  modules.links->OnReceiveLink().Subscribe(
      [&](const DynamicLink& link) { seen.push_back(link.url); });
  std::vector<std::string> captured;
  modules.referral->OnLink().Subscribe(
      [&](const ReferralLink& link) { captured.push_back(link.Value()); });

  // The repeated `utm_source=a` is dropped, leaving three links seen. It has no id, so the
  // referral service passes it over and captures `utm_id=7`; `utm_id=8` is still seen but does not
  // replace the captured one.
  for (const char* link : {"https://x/?utm_source=a", "https://x/?utm_source=a",
                           "https://x/?utm_id=7", "https://x/?utm_id=8"}) {
    Platform::LinkQueue::Push(link);
  }
  MainThread::StepFrames(1);

  EXPECT_EQ(seen, (std::vector<std::string>{"https://x/?utm_source=a", "https://x/?utm_id=7",
                                            "https://x/?utm_id=8"}));
  EXPECT_EQ(captured, std::vector<std::string>{"https://x/?utm_id=7"});
  EXPECT_EQ(Storage::StorageService::GetString("referral_link"), "https://x/?utm_id=7");

  // A later start emits the stored link at once, without any link arriving.
  Modules next(true);
  std::vector<std::string> stored;
  // `next` never initialises its links service, so the value comes from the stored
  // `referral_link`, and it arrives within `Subscribe` without a frame being stepped.
  next.referral->OnLink().Subscribe(
      [&](const ReferralLink& link) { stored.push_back(link.Value()); });
  EXPECT_EQ(stored, std::vector<std::string>{"https://x/?utm_id=7"});
}

}  // namespace
}  // namespace Morvane::FirebaseW
