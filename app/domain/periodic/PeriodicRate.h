#pragma once

#include <functional>
#include <memory>

#include "app/domain/periodic/PeriodicAction.h"
#include "app/domain/periodic/PeriodicRepository.h"

namespace Application::Core::Domain::Periodic {

// The rating request: due on the first day of use and then on every fourth day of use.
class PeriodicRate : public PeriodicAction {
 public:
  static constexpr const char* kName = "rate";
  static constexpr int kScoreInitial = 3;
  static constexpr int kScoreLimit = 4;

  // `rateApp` is the RateApp action's Execute(score).
  explicit PeriodicRate(std::function<bool(int score)> rateApp) : rateApp_(std::move(rateApp)) {}

  bool CanHandle() override {
    return PeriodicRepository().Attempt(kName, kScoreInitial, kScoreLimit);
  }
  void Handle() override {
    if (rateApp_) rateApp_(1);
  }

 private:
  std::function<bool(int)> rateApp_;
};

}  // namespace Application::Core::Domain::Periodic
