#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/ReplaySubject.h"
#include "libs/app/AppInfo.h"
#include "libs/app/AppRoot.h"

namespace Morvane::App {

// Creates or updates the usage record once per launch and publishes it. Every record ever
// published is replayed to later subscribers, so a late subscriber still sees this launch.
// The diagnostic log carries plain messages without stack traces already, so the launch step
// has nothing to switch off there.
class AppService {
 public:
  static constexpr int kFrameRate = 30;

  // Each subscription runs the launch step (keep the root across scenes, cap the frame rate,
  // create or update and save the record, publish it) and then receives the replayed records.
  static Reactivex::Observable<Domain::AppInfo> Initialize(AppRoot& root);
  static Domain::AppInfo GetAppInfo();

  static Reactivex::ReplaySubject<Domain::AppInfo>& OnAppInfoChangedSubject();
  // For tests: forgets every published record.
  static void Reset();

 private:
  static Domain::AppInfo UpdateRecord();
};

}  // namespace Morvane::App
