#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/engine/Component.h"

namespace Engine {

// The engine's native message channel: outside code (a phone plugin, a worker thread) addresses
// a node by name and a method by name, with one string argument, and the call reaches the
// MessageReceiver on that node on the main thread at the start of the next frame.
//
// Only nodes that survive scene changes are addressed, so a message never lands in whatever
// screen happens to be shown. A message to a node or a method that does not exist is logged and
// dropped.
class MessageReceiver : public Component {
 public:
  using Handler = std::function<void(const std::string& argument)>;

  void On(std::string method, Handler handler) {
    handlers_[std::move(method)] = std::move(handler);
  }
  // Runs the handler of `method` now; false when there is none.
  bool Deliver(const std::string& method, const std::string& argument) const;

 private:
  std::map<std::string, Handler> handlers_;
};

class NativeMessages {
 public:
  // Thread-safe: queues the call for the start of the next frame.
  static void Send(std::string objectName, std::string method, std::string argument);
  // Delivers at once, on the main thread; false when nothing received it.
  static bool DeliverNow(const std::string& objectName, const std::string& method,
                         const std::string& argument);
};

}  // namespace Engine
