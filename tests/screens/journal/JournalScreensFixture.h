#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/domain/tags/Tag.h"
#include "app/domain/tracks/DailyTrack.h"
#include "app/domain/tracks/DailyTracksRepository.h"
#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/NavigationProvider.h"
#include "app/screens/journal/JournalScene.h"
#include "app/screens/journal/JournalShareScene.h"
#include "app/screens/placeholders/PlaceholderScene.h"
#include "app/screens/statistics/StatisticsScene.h"
#include "core/time/DateTime.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "platform/clock/ScopedClock.h"
#include "platform/clock/VirtualClock.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/SceneRegistry.h"
#include "platform/engine/headless/HeadlessEngine.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::View::Screens::Journal {

// The real journal, journal share and statistics scenes over an empty memory store, in English,
// on Sunday 15 March 2026 at 10:30 in Madrid (the wall clock stays put while frames run). The
// other screens are stand-ins; the check-in screen's stand-in keeps the track it was opened with.
class JournalScreensFixture {
 public:
  using DailyTrack = Domain::Tracks::DailyTrack;

  JournalScreensFixture() : clock_(0, "Europe/Madrid") {
    TestSupport::ResetProcess();
    SetLocalNow(Local(2026, 3, 15, 10, 30));
    JournalScene::Register();
    JournalShareScene::Register();
    Statistics::StatisticsScene::Register();
    Engine::SceneRegistry::Register("TrackScene",
                                    [](Engine::Node& root) { root.AddChild("TrackStandIn"); });
    Placeholders::PlaceholderScene::RegisterMissing();
  }
  ~JournalScreensFixture() { TestSupport::ResetProcess(); }

  static Morvane::Utils::DateTime Local(int year, int month, int day, int hour = 0,
                                        int minute = 0) {
    return Morvane::Utils::DateTime(year, month, day, hour, minute, 0, 0,
                                    Morvane::Utils::DateTimeKind::Local);
  }
  void SetLocalNow(const Morvane::Utils::DateTime& local) {
    clock_->SetNow(Morvane::Utils::ToUnixTicks(local));
  }

  // Stores a check-in of the day of `date` with these tag ids and notes.
  static void Store(const Morvane::Utils::DateTime& date, const std::vector<std::string>& tagIds,
                    const std::string& notes = "") {
    std::vector<Domain::Tags::TagPtr> tags;
    for (const std::string& id : tagIds) tags.push_back(*Domain::Tags::Tag::GetById(id));
    Domain::Tracks::DailyTracksRepository().Save(DailyTrack(date, tags, notes));
  }

  void Open(void (*navigate)()) {
    navigate();
    engine_.Step(0.1);
  }
  static std::string CurrentScene() { return Engine::SceneLoader::CurrentScene(); }
  // The track the check-in screen was opened with, if it was.
  static std::optional<DailyTrack> OpenedTrack() {
    if (CurrentScene() != "TrackScene") return std::nullopt;
    const std::any& object = Morvane::Navigation::NavigationService::GetSceneObject();
    if (const auto* track = std::any_cast<std::shared_ptr<DailyTrack>>(&object); track && *track)
      return **track;
    return std::nullopt;
  }

  Platform::ScopedClock<Platform::VirtualClock> clock_;
  TestSupport::ScopedMemoryStorage storage_;
  Engine::HeadlessEngine engine_;
};

}  // namespace Application::Core::View::Screens::Journal
