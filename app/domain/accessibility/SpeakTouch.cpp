/*
 * Reads and writes one stored switch; nothing is cached here, so each IsEnabled call asks the
 * store afresh.
 */
#include "app/domain/accessibility/SpeakTouch.h"

#include "libs/storage/StorageService.h"

namespace Application::Core::Domain::Accessibility {

bool SpeakTouch::IsEnabled() { return Morvane::Storage::StorageService::GetBool(kKey, false); }

bool SpeakTouch::SetEnabled(bool on) {
  return Morvane::Storage::StorageService::SaveBool(kKey, on);
}

}  // namespace Application::Core::Domain::Accessibility
