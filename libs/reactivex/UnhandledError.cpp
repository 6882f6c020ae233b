/*
 * Turns a stream error into one line in the error log, keeping only its message.
 */
#include <string>

#include "libs/reactivex/Observer.h"
#include "platform/log/Log.h"

namespace Morvane::Reactivex::Detail {

void ReportUnhandledError(const Error& error) {
  Platform::Log::Error("unhandled stream failure: " + error.message);
}

}  // namespace Morvane::Reactivex::Detail
