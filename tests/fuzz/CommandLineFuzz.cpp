// The command line, as the binary's main reads it: the input split at NUL bytes into arguments,
// the link and development options taken first, then the launch options parsed.
#include <string>
#include <vector>

#include "platform/engine/app/CommandLine.h"
#include "platform/links/CommandLineLinks.h"
#include "platform/links/LinkQueue.h"
#include "platform/settings/DevelopmentMode.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  std::vector<std::string> arguments;
  if (size > 0) arguments.emplace_back();
  for (char c : Fuzz::Text(data, size)) {
    if (c == '\0')
      arguments.emplace_back();
    else
      arguments.back().push_back(c);
  }
  if (arguments.size() > 64) return -1;  // longer command lines add nothing new
  const auto rest = Platform::DevelopmentMode::Take(Platform::CommandLineLinks::Take(arguments));
  Platform::DevelopmentMode::Set(false);
  Platform::LinkQueue::Reset();
  const auto result = Engine::CommandLine::Parse(rest);
  volatile std::size_t total = result.error.size();
  (void)total;
  return 0;
}
