#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

#include "libs/utils/ListUtils.h"

namespace Morvane::Utils {

// A growable list with a cursor that walks round it: Next() from the last element comes back to
// the first, Previous() from the first goes to the last. The cursor starts at 0 and is never
// stored, so a cycle starts afresh at each launch. Next() moves before it reads, so the first
// Next() returns element 1.
//
// Reading through the cursor of an empty list throws std::out_of_range.
template <typename T>
class CycleList {
 public:
  CycleList() = default;
  CycleList(std::initializer_list<T> items) : items_(items) {}
  explicit CycleList(std::vector<T> items) : items_(std::move(items)) {}

  void Add(T item) { items_.push_back(std::move(item)); }
  void Clear() {
    items_.clear();
    index_ = 0;
  }
  int Count() const { return static_cast<int>(items_.size()); }
  const T& operator[](int at) const { return items_.at(static_cast<size_t>(at)); }
  T& operator[](int at) { return items_.at(static_cast<size_t>(at)); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  int32_t Index() const { return index_; }

  const T& Next() {
    ++index_;
    if (index_ >= Count()) index_ = 0;
    return Current();
  }

  const T& Previous() {
    --index_;
    if (index_ < 0) index_ = Count() - 1;
    return Current();
  }

  const T& Current() const {
    if (index_ < 0 || index_ >= Count())
      throw std::out_of_range("the cycle list has no element at its cursor");
    return items_[static_cast<size_t>(index_)];
  }

  // Shuffles the elements in place, keeping the cursor where it is.
  CycleList& Shuffle() {
    ListUtils::Shuffle(items_);
    return *this;
  }

 private:
  std::vector<T> items_;
  int32_t index_ = 0;
};

}  // namespace Morvane::Utils
