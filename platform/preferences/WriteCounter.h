#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

// Counts a store's writes in all and key by key, so a reader that parsed one large value keeps
// it across writes to other keys without reading the value again to compare it.
class WriteCounter {
 public:
  void Count(std::string_view key) {
    ++total_;
    auto found = perKey_.find(key);
    if (found == perKey_.end()) {
      perKey_.emplace(std::string(key), 1);
    } else {
      ++found->second;
    }
  }

  // A change that may touch any key, such as a rolled-back group of writes.
  void CountEveryKey() {
    ++total_;
    ++everyKey_;
  }

  std::uint64_t Total() const { return total_; }

  // Grows whenever `key` may have changed: both parts only ever grow.
  std::uint64_t Of(std::string_view key) const {
    auto found = perKey_.find(key);
    return everyKey_ + (found == perKey_.end() ? 0 : found->second);
  }

 private:
  std::uint64_t total_ = 0;
  std::uint64_t everyKey_ = 0;
  std::map<std::string, std::uint64_t, std::less<>> perKey_;
};

}  // namespace Platform
