/*
 * Passes each message, with its level, to one process-wide sink, or writes it as a line to stderr
 * when no sink is set.
 */
#include "core/log/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Platform {
namespace {

Log::Sink& CurrentSink() {
  // Created on first use, so code running during static initialisation can log too.
  static Log::Sink sink;
  return sink;
}

std::string_view LevelPrefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    // Info has no prefix: "tidewell: ready" against "tidewell: warning: ready".
    case LogLevel::Info: break;
  }
  return "";
}

void Write(LogLevel level, std::string_view message) {
  if (const Log::Sink& sink = CurrentSink()) {
    // The sink gets the bare message, without prefixes or newline.
    sink(level, message);
    return;
  }
  // One fwrite per line keeps lines whole when several threads log at once.
  std::string line = "tidewell: ";
  line += LevelPrefix(level);
  line += message;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace Platform
