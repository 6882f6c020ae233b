/*
 * Checks that the service and repository accessors share their objects through DependencyProvider.
 * Asking twice must give the same object, and building a service must also register the objects it
 * depends on.
 */
#include <gtest/gtest.h>

#include "app/infra/providers/DependencyProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "app/infra/providers/ServiceProvider.h"
#include "tests/support/ProcessReset.h"
#include "tests/support/ScopedMemoryStorage.h"

namespace Application::Core::Infra::Providers {
namespace {

class ServiceProviderTest : public testing::Test {
 protected:
  // Reset on both sides, so that no objects come in from earlier tests and none remain for later
  // ones.
  void SetUp() override { TestSupport::ResetProcess(); }
  void TearDown() override { TestSupport::ResetProcess(); }

  TestSupport::ScopedMemoryStorage storage;
};

TEST_F(ServiceProviderTest, EachAccessorHandsOutOneObjectForTheProcess) {
  // These comparisons are between pointers, so they hold only when the object is the same one, not
  // merely an equal one.
  EXPECT_EQ(ServiceProvider::AnalyticsService(), ServiceProvider::AnalyticsService());
  EXPECT_EQ(ServiceProvider::FirebaseConfigurationService(),
            ServiceProvider::FirebaseConfigurationService());
  EXPECT_EQ(ServiceProvider::AdvertisingService(), ServiceProvider::AdvertisingService());
  EXPECT_EQ(RepositoryProvider::UserRepository(), RepositoryProvider::UserRepository());
}

TEST_F(ServiceProviderTest, AServiceBuiltFromOthersRegistersThemFirstAndSharesThem) {
  auto users = ServiceProvider::UserService();
  // The test never asked for the repository itself, so its presence shows that building the user
  // service registered it.
  EXPECT_NE(DependencyProvider::Get<Domain::User::UserRepository>(), nullptr);
  EXPECT_EQ(DependencyProvider::Get<Domain::User::UserService>(), users);

  auto configuration = ServiceProvider::FirebaseConfigurationService();
  // Read from the registry before the accessor is called, since the accessor could create the
  // object itself and hide a missing registration.
  auto core = DependencyProvider::Get<Morvane::FirebaseW::FirebaseCoreService>();
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(ServiceProvider::FirebaseCoreService(), core);
}

}  // namespace
}  // namespace Application::Core::Infra::Providers
