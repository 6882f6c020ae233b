#pragma once

#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Morvane::Reactivex {

// Reading the value of an empty Maybe: a programming fault, so it throws rather than guessing.
class ValueNotPresentError : public std::logic_error {
 public:
  ValueNotPresentError() : std::logic_error("value is not present") {}
};

// A value of T or nothing. Use it where "absent" is an ordinary answer (a lookup that found
// nothing, a stored field never written) instead of a sentinel value.
//
//   Maybe<int> age = Maybe<int>::Just(42);
//   if (age.HasValue()) Use(age.Value());
//   int shown = age.ValueOr(0);
//   age.ToString();  // "42", or "<Nothing>" when empty
// Helpers returning a Maybe for containers are in MaybeEx.h.
template <class T>
class Maybe {
 public:
  Maybe() = default;
  Maybe(T value) : value_(std::move(value)) {}  // NOLINT: implicit, so functions can return a T

  static Maybe Just(T value) { return Maybe(std::move(value)); }
  static Maybe Nothing() { return Maybe(); }

  bool HasValue() const { return value_.has_value(); }
  const T& Value() const {
    if (!value_) throw ValueNotPresentError();
    return *value_;
  }
  T ValueOr(T fallback) const { return value_ ? *value_ : std::move(fallback); }

  // Applies f to the value, keeping nothing as nothing.
  template <class F>
  auto Map(F f) const -> Maybe<std::decay_t<std::invoke_result_t<F, const T&>>> {
    if (!value_) return {};
    return f(*value_);
  }

  std::string ToString() const {
    if (!value_) return "<Nothing>";
    if constexpr (std::is_convertible_v<const T&, std::string>) {
      return std::string(*value_);
    } else {
      std::ostringstream text;
      text << std::boolalpha << *value_;
      return text.str();
    }
  }

  friend bool operator==(const Maybe& a, const Maybe& b) { return a.value_ == b.value_; }
  friend std::ostream& operator<<(std::ostream& out, const Maybe& m) { return out << m.ToString(); }

 private:
  std::optional<T> value_;
};

}  // namespace Morvane::Reactivex
