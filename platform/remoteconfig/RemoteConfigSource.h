#pragma once

#include <functional>
#include <map>
#include <string>

namespace Platform {

struct RemoteConfigResult {
  bool ok = false;
  std::map<std::string, std::string> values;
};

// Where remote configuration values come from. Fetch answers once per call, on the main thread.
class RemoteConfigSource {
 public:
  virtual ~RemoteConfigSource() = default;
  // False when there is nothing to ask; Fetch then answers "not ok" straight away.
  virtual bool Available() const = 0;
  virtual void Fetch(std::function<void(const RemoteConfigResult&)> done) = 0;
};

}  // namespace Platform
