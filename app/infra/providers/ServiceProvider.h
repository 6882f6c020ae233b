#pragma once

namespace Application::Core::Infra::Providers {

// The app's services (analytics, the user profile, configuration, sharing, feedback,
// experiments, advertising), each a process-wide singleton built on first request. The maker's
// libraries (storage, navigation, localisation) are class-wide and are used directly instead.
//
// FIXME: the accessors arrive with their services; none of them exists yet.
class ServiceProvider {};

}  // namespace Application::Core::Infra::Providers
