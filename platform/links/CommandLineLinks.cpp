/*
 * Sorts the arguments in one pass: link options go through Offer to LinkQueue, and the rest are
 * returned in their order.
 */
#include "platform/links/CommandLineLinks.h"

#include <algorithm>
#include <cstdio>

#include "platform/links/LinkQueue.h"

namespace Platform {
namespace {

constexpr const char* kOption = "--open-link";

void Offer(const std::string& link) {
  if (CommandLineLinks::IsAcceptable(link)) {
    LinkQueue::Push(link);
  } else {
    std::fprintf(stderr, "tidewell: --open-link takes an http or https address; ignored\n");
  }
}

}  // namespace

bool CommandLineLinks::IsAcceptable(const std::string& link) {
  std::string start = link.substr(0, 8);
  std::transform(start.begin(), start.end(), start.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return start.rfind("http://", 0) == 0 || start.rfind("https://", 0) == 0;
}

std::vector<std::string> CommandLineLinks::Take(const std::vector<std::string>& arguments) {
  std::vector<std::string> rest;
  const std::string prefix = std::string(kOption) + "=";
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == kOption) {
      if (i + 1 < arguments.size()) {
        // Steps over the address as well, whether or not it is accepted, so it does not end up
        // among the remaining arguments.
        Offer(arguments[++i]);
      } else {
        std::fprintf(stderr, "tidewell: --open-link needs an address\n");
      }
    } else if (argument.rfind(prefix, 0) == 0) {
      Offer(argument.substr(prefix.size()));
    } else {
      rest.push_back(argument);
    }
  }
  return rest;
}

}  // namespace Platform
