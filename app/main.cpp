#include <cstdio>

#include "Version.h"

int main() {
  std::printf("%s %s\n", Tidewell::kProductName, Tidewell::kVersion);
  return 0;
}
