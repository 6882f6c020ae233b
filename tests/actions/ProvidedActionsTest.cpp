/*
 * Checks that the providers hand back the same object on repeated calls and that separately
 * obtained actions work on one store: a track saved through one is read through another, and a
 * pledge made is seen by the next query.
 */
#include <gtest/gtest.h>

#include "app/domain/tags/Tags.h"
#include "app/infra/providers/ActionProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra::Providers {
namespace {

TEST(ProvidedActions, EachAccessorHandsOutOneActionAndTheyShareOneTrackStore) {
  // Declared first so that the whole test, from the first accessor on, runs while this storage is
  // in scope.
  TestSupport::ScopedMemoryStorage storage;
  EXPECT_EQ(ActionProvider::GetDailyTrack(), ActionProvider::GetDailyTrack());
  EXPECT_EQ(ActionProvider::ShareContent(), ActionProvider::ShareContent());
  EXPECT_EQ(ServiceProvider::ShareService(), ServiceProvider::ShareService());

  Domain::Tracks::DailyTrack today =
      ActionProvider::GetDailyTrack()->Execute(Morvane::Utils::DateTime::Now());
  today.SelectTag(Domain::Tags::Tags::Get().Calm, 20);
  ActionProvider::SaveDailyTrack()->Execute(today);
  EXPECT_TRUE(ActionProvider::GetLastTracks()->Execute(1).back().HasTag("feeling_calm"));
  ActionProvider::Pledge()->Execute();
  EXPECT_TRUE(ActionProvider::HasPledged()->Execute());
}

}  // namespace
}  // namespace Application::Core::Infra::Providers
