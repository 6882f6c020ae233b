#pragma once

#include <functional>
#include <string_view>

namespace Platform {

enum class LogLevel { Info, Warning, Error };

// The process's diagnostic log: one line per message on stderr, prefixed with "tidewell:".
// It carries plain messages only; callers never pass secrets (passcodes, codes, keys) to it.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);

  // Sends every later line to `sink` instead of stderr (tests capture lines this way); an empty
  // sink restores stderr. Returns the sink that was in place, so a caller can put it back.
  static Sink SetSink(Sink sink);
};

}  // namespace Platform
