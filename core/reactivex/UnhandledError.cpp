/*
 * Logs the message of a failure that reached an observer without an error handler.
 */
#include <string>

#include "core/log/Log.h"
#include "core/reactivex/Observer.h"

namespace Morvane::Reactivex::Detail {

void ReportUnhandledError(const Error& error) {
  Platform::Log::Error("unhandled stream failure: " + error.message);
}

}  // namespace Morvane::Reactivex::Detail
