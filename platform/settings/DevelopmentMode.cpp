/*
 * Keeps one process-wide atomic flag; Take removes each exact "--dev" from the arguments and can
 * only switch the flag on, so "--dev=1" stays in the returned list.
 */
#include "platform/settings/DevelopmentMode.h"

#include <atomic>

namespace Platform {
namespace {
std::atomic<bool> development{false};
}

bool DevelopmentMode::IsOn() { return development.load(); }
void DevelopmentMode::Set(bool on) { development.store(on); }

std::vector<std::string> DevelopmentMode::Take(const std::vector<std::string>& arguments) {
  std::vector<std::string> rest;
  for (const std::string& argument : arguments) {
    if (argument == "--dev") {
      Set(true);
    } else {
      rest.push_back(argument);
    }
  }
  return rest;
}

}  // namespace Platform
