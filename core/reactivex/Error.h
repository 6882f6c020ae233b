#pragma once

#include <ostream>
#include <string>

namespace Morvane::Reactivex {

// Why a stream failed. The kind lets handlers tell a timeout (which callers often turn into a
// default) from any other failure without comparing message texts.
//
//   stream.Subscribe(onNext, [](const Error& e) { Log(e.message); });
//   if (error.kind == ErrorKind::Timeout) ...
enum class ErrorKind { Failure, Timeout, NoElements };

struct Error {
  std::string message;
  ErrorKind kind = ErrorKind::Failure;

  static Error Failure(std::string message) { return {std::move(message), ErrorKind::Failure}; }
  static Error Timeout() { return {"timeout", ErrorKind::Timeout}; }
  static Error NoElements() { return {"sequence contains no elements", ErrorKind::NoElements}; }

  bool IsTimeout() const { return kind == ErrorKind::Timeout; }
  friend bool operator==(const Error&, const Error&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Error& e) { return out << e.message; }
};

}  // namespace Morvane::Reactivex
