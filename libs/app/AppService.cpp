#include "libs/app/AppService.h"

#include "core/reactivex/Observables.h"
#include "libs/app/AppInfoRepository.h"

namespace Morvane::App {

using Domain::AppInfo;

Reactivex::Observable<AppInfo> AppService::Initialize(AppRoot& root) {
  AppRoot* target = &root;
  return Reactivex::Observables::Defer([target] {
    target->KeepAcrossScenes();
    target->CapFrameRate(kFrameRate);
    OnAppInfoChangedSubject().OnNext(UpdateRecord());
    return Reactivex::Observable<AppInfo>(OnAppInfoChangedSubject());
  });
}

AppInfo AppService::GetAppInfo() { return Data::AppInfoRepository::Get(); }

// A record whose text cannot be read is kept aside by the repository, and the launch starts a
// new one rather than stopping the app.
AppInfo AppService::UpdateRecord() {
  std::optional<AppInfo> stored =
      Data::AppInfoRepository::Exists() ? Data::AppInfoRepository::Find() : std::nullopt;
  if (!stored) {
    AppInfo fresh;
    Data::AppInfoRepository::Save(fresh);
    return fresh;
  }
  const Utils::DateTime now = Utils::DateTime::Now();
  if (now.Date() > stored->GetLastActiveDate().Date()) stored->IncrActiveDays();
  stored->SetLastActiveDate(now);
  stored->IncrAppOpenings();
  Data::AppInfoRepository::Save(*stored);
  return *stored;
}

Reactivex::ReplaySubject<AppInfo>& AppService::OnAppInfoChangedSubject() {
  static auto* subject = new Reactivex::ReplaySubject<AppInfo>();
  return *subject;
}

void AppService::Reset() { OnAppInfoChangedSubject() = Reactivex::ReplaySubject<AppInfo>(); }

}  // namespace Morvane::App
