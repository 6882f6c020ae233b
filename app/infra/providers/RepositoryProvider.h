#pragma once

namespace Application::Core::Infra::Providers {

// The app's repositories, the only way to its stored data, each a process-wide singleton built
// on first request with no arguments. Each owns its storage keys and rewrites its whole document
// on every change.
//
// FIXME: the accessors arrive with their repositories; none of them exists yet.
class RepositoryProvider {};

}  // namespace Application::Core::Infra::Providers
