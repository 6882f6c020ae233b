#pragma once

#include <memory>
#include <utility>

#include "app/infra/providers/DependencyProvider.h"

namespace Application::Core::Infra::Providers {

// The body of every provider accessor: the process-wide T, built on first request.
//
//   std::shared_ptr<UserService> ServiceProvider::UserService() {
//     return Lazy<Domain::User::UserService>([] {
//       return std::make_shared<Domain::User::UserService>(RepositoryProvider::UserRepository(),
//                                                          ServiceProvider::AnalyticsService());
//     });
//   }
template <typename T, typename Instantiator>
std::shared_ptr<T> Lazy(Instantiator&& instantiator) {
  return DependencyProvider::GetOrInstantiate<T>(std::forward<Instantiator>(instantiator));
}

// For a T built with no arguments.
template <typename T>
std::shared_ptr<T> Lazy() {
  return Lazy<T>([] { return std::make_shared<T>(); });
}

}  // namespace Application::Core::Infra::Providers
