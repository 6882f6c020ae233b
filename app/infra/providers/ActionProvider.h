#pragma once

#include <memory>

#include "app/actions/ContactActions.h"
#include "app/actions/ExitApp.h"
#include "app/actions/FeedbackActions.h"
#include "app/actions/GetDailyTrack.h"
#include "app/actions/GetHarmTime.h"
#include "app/actions/GetLastTracks.h"
#include "app/actions/GetMonthTracks.h"
#include "app/actions/HasPledged.h"
#include "app/actions/Pledge.h"
#include "app/actions/RandomActivity.h"
#include "app/actions/ResetCounter.h"
#include "app/actions/SaveDailyTrack.h"
#include "app/actions/SendPokeNotifications.h"
#include "app/actions/SetCounter.h"
#include "app/actions/ShareApp.h"
#include "app/actions/ShareCard.h"
#include "app/actions/ShareContent.h"
#include "app/actions/ShareJournal.h"
#include "app/actions/ShowPeriodic.h"
#include "app/actions/ShowWebPage.h"
#include "app/actions/backup/BackupActions.h"
#include "app/actions/learnings/AddLearning.h"
#include "app/actions/learnings/GetOwnLearnings.h"
#include "app/actions/learnings/HasLearn.h"
#include "app/actions/learnings/LoadAudio.h"
#include "app/actions/passcode/Biometrics.h"
#include "app/actions/passcode/Login.h"
#include "app/actions/passcode/RecoveryPassword.h"
#include "app/actions/privacy/DeleteAllData.h"
#include "app/actions/privacy/ExportData.h"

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

  static std::shared_ptr<Actions::GetContacts> GetContacts();
  static std::shared_ptr<Actions::AddContact> AddContact();
  static std::shared_ptr<Actions::DeleteContact> DeleteContact();
  static std::shared_ptr<Actions::MakeCall> MakeCall();

  static std::shared_ptr<Actions::Passcode::Login> Login();
  static std::shared_ptr<Actions::Passcode::Biometrics> Biometrics();
  static std::shared_ptr<Actions::Passcode::RecoveryPassword> RecoveryPassword();

  static std::shared_ptr<Actions::Backup::CreateBackup> CreateBackup();
  static std::shared_ptr<Actions::Backup::RestoreBackup> RestoreBackup();
  static std::shared_ptr<Actions::Backup::DeleteBackup> DeleteBackup();
  static std::shared_ptr<Actions::Backup::GetBackups> GetBackups();

  // Writes the readable copy into the documents folder.
  static std::shared_ptr<Actions::Privacy::ExportData> ExportData();
  // Works on the data folder the app was started with.
  static std::shared_ptr<Actions::Privacy::DeleteAllData> DeleteAllData();

  // The privacy policy and the terms of service, under the web site of the settings.
  static std::shared_ptr<Actions::ShowPrivacy> ShowPrivacy();
  static std::shared_ptr<Actions::ShowTerms> ShowTerms();

  // The evening reminders, rebuilt at every start.
  static std::shared_ptr<Actions::SendPokeNotifications> SendPokeNotifications();
  // The feedback mail to the support address: the settings row and any other screen's
  // feedback button run this.
  static std::shared_ptr<Actions::SendEmail> SendEmail();
  static std::shared_ptr<Actions::ReviewApp> ReviewApp();
  static std::shared_ptr<Actions::RateApp> RateApp();
  // The occasional prompts (the rating request), considered when home is shown.
  static std::shared_ptr<Actions::ShowPeriodic> ShowPeriodic();
  static std::shared_ptr<Actions::GetOwnLearnings> GetOwnLearnings();
  static std::shared_ptr<Actions::HasLearn> HasLearn();
  static std::shared_ptr<Actions::AddLearning> AddLearning();
  // Story narration over libcurl, delivered on the main thread.
  static std::shared_ptr<Actions::LoadAudio> LoadAudio();
};

}  // namespace Application::Core::Infra::Providers
