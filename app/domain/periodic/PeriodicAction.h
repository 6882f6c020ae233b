#pragma once

namespace Application::Core::Domain::Periodic {

// One occasional prompt: whether it is due today (asking may move its score), and showing it.
class PeriodicAction {
 public:
  virtual ~PeriodicAction() = default;
  virtual bool CanHandle() = 0;
  virtual void Handle() = 0;
};

}  // namespace Application::Core::Domain::Periodic
