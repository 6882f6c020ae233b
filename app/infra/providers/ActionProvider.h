#pragma once

#include <memory>

#include "app/actions/ExitApp.h"
#include "app/actions/GetDailyTrack.h"
#include "app/actions/GetHarmTime.h"
#include "app/actions/GetLastTracks.h"
#include "app/actions/GetMonthTracks.h"
#include "app/actions/HasPledged.h"
#include "app/actions/Pledge.h"
#include "app/actions/RandomActivity.h"
#include "app/actions/ResetCounter.h"
#include "app/actions/SaveDailyTrack.h"
#include "app/actions/SetCounter.h"
#include "app/actions/ShareApp.h"
#include "app/actions/ShareCard.h"
#include "app/actions/ShareContent.h"
#include "app/actions/ShareJournal.h"

namespace Application::Core::Infra::Providers {

// The app's actions, one class per user-level operation, each a process-wide singleton built on
// first request. Screens reach every operation on the app's data through here.
class ActionProvider {
 public:
  static std::shared_ptr<Actions::ExitApp> ExitApp();

  static std::shared_ptr<Actions::GetDailyTrack> GetDailyTrack();
  static std::shared_ptr<Actions::SaveDailyTrack> SaveDailyTrack();
  static std::shared_ptr<Actions::GetLastTracks> GetLastTracks();
  static std::shared_ptr<Actions::GetMonthTracks> GetMonthTracks();
  static std::shared_ptr<Actions::GetHarmTime> GetHarmTime();
  static std::shared_ptr<Actions::SetCounter> SetCounter();
  static std::shared_ptr<Actions::ResetCounter> ResetCounter();
  static std::shared_ptr<Actions::Pledge> Pledge();
  static std::shared_ptr<Actions::HasPledged> HasPledged();

  static std::shared_ptr<Actions::Feedback::ShareApp> ShareApp();
  static std::shared_ptr<Actions::Feedback::ShareContent> ShareContent();
  static std::shared_ptr<Actions::Feedback::ShareJournal> ShareJournal();
  static std::shared_ptr<Actions::Feedback::ShareCard> ShareCard();
  static std::shared_ptr<Actions::RandomActivity> RandomActivity();
};

}  // namespace Application::Core::Infra::Providers
