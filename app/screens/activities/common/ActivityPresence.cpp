/*
 * Passes each show and hide on to the shared UrgeCheck, both stamped from the same frame clock;
 * only the show carries the activity's id.
 */
#include "app/screens/activities/common/ActivityPresence.h"

#include "app/domain/activities/UrgeCheck.h"
#include "core/reactivex/MainThread.h"

namespace Application::Core::View::Screens::Activities {

using Domain::Activities::UrgeCheck;
using Morvane::Reactivex::MainThread;

void ActivityPresence::OnShow() {
  UrgeCheck::Instance().ActivityShown(activityId_, MainThread::FrameTime());
}

void ActivityPresence::OnHide() { UrgeCheck::Instance().ActivityHidden(MainThread::FrameTime()); }

}  // namespace Application::Core::View::Screens::Activities
