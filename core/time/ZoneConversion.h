#pragma once

#include <cstdint>

// Wall-clock ticks in the device's zone <-> UTC ticks, without range checks, for DateTime and
// the Unix-time helpers. Not part of the public interface.
namespace Morvane::Utils::Detail {

int64_t FloorDiv(int64_t value, int64_t divisor);
int64_t LocalToUtcTicks(int64_t ticks);
int64_t UtcToLocalTicks(int64_t ticks);

}  // namespace Morvane::Utils::Detail
