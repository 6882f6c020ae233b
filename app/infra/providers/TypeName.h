#pragma once

#include <string>
#include <string_view>

namespace Application::Core::Infra::Providers {

namespace Detail {

// The compiler spells the template argument inside the function's own signature:
//   GCC:   "... RawTypeName() [with T = Application::Core::Domain::Tracks::DailyTracksRepository]"
//   Clang: "... RawTypeName() [T = Application::Core::Domain::Tracks::DailyTracksRepository]"
template <typename T>
constexpr std::string_view RawTypeName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  std::string_view marker = "T = ";
  auto start = signature.find(marker) + marker.size();
  auto end = signature.find_first_of(";]", start);
  return signature.substr(start, end - start);
}

}  // namespace Detail

// The full name of a type, namespaces included ("Application::Core::Domain::Tracks::
// DailyTracksRepository"): the id an object is registered under when no other is given.
template <typename T>
const std::string& TypeName() {
  static const std::string name(Detail::RawTypeName<T>());
  return name;
}

}  // namespace Application::Core::Infra::Providers
