/*
 * Starts the app's usage record and copies the properties of each record it receives into
 * analytics. The callback holds the analytics service itself, so the subscription doesn't need
 * this object to stay alive.
 */
#include "app/infra/initializers/InitializeApp.h"

#include "libs/app/AppService.h"

namespace Application::Core::Infra::Initializers {

InitializeApp::InitializeApp(std::shared_ptr<Morvane::Analytics::AnalyticsService> analytics)
    : analytics_(std::move(analytics)) {}

Morvane::Reactivex::Disposable InitializeApp::Execute(Morvane::App::AppRoot& root) {
  return Morvane::App::AppService::Initialize(root).Subscribe(
      [analytics = analytics_](const Morvane::App::Domain::AppInfo& info) {
        analytics->SetProperties(info.GetProperties());
      });
}

}  // namespace Application::Core::Infra::Initializers
