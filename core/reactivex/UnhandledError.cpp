#include <string>

#include "core/reactivex/Observer.h"
#include "core/log/Log.h"

namespace Morvane::Reactivex::Detail {

void ReportUnhandledError(const Error& error) {
  Platform::Log::Error("unhandled stream failure: " + error.message);
}

}  // namespace Morvane::Reactivex::Detail
