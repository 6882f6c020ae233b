#pragma once

#include <gtest/gtest.h>

#include "tests/support/ScopedMemoryStorage.h"

namespace TestSupport {

// A screen test starts from nothing left by the one before (the whole process reset: no
// registered services, no navigation history, English texts) and with empty storage.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Registers a bare "HomeScene" with one "home" node, for screens that are opened from home.
  static void RegisterStandInHome();

  ScopedMemoryStorage storage_;
};

}  // namespace TestSupport
