#include "platform/settings/DevelopmentMode.h"

#include <atomic>

namespace Platform {
namespace {
std::atomic<bool> development{false};
}

bool DevelopmentMode::IsOn() { return development.load(); }
void DevelopmentMode::Set(bool on) { development.store(on); }

}  // namespace Platform
