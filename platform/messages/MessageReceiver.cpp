/*
 * Carries messages sent from other threads to a handler found by node name and method name. Send
 * queues a closure for the main thread, which runs DeliverNow; that looks through the direct
 * children of the current stage's scene root and passes the argument to a matching node's
 * receiver.
 */
#include "platform/messages/MessageReceiver.h"

#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"
#include "platform/engine/Node.h"
#include "platform/engine/Stage.h"

namespace Engine {

bool MessageReceiver::Deliver(const std::string& method, const std::string& argument) const {
  const auto handler = handlers_.find(method);
  if (handler == handlers_.end()) return false;
  handler->second(argument);
  return true;
}

void NativeMessages::Send(std::string objectName, std::string method, std::string argument) {
  Morvane::Reactivex::MainThread::Post(
      [objectName = std::move(objectName), method = std::move(method),
       argument = std::move(argument)] { DeliverNow(objectName, method, argument); });
}

bool NativeMessages::DeliverNow(const std::string& objectName, const std::string& method,
                                const std::string& argument) {
  Stage* stage = Stage::Current();
  if (stage != nullptr) {
    for (const auto& child : stage->SceneRoot().Children()) {
      if (child->Name() != objectName || !child->SurvivesSceneChange() || child->IsDestroyed())
        continue;
      const auto* receiver = child->GetComponent<MessageReceiver>();
      // A node without a receiver, or without a handler for this method, does not end the search:
      // when two nodes share a name, the second still gets its turn.
      if (receiver != nullptr && receiver->Deliver(method, argument)) return true;
    }
  }
  Platform::Log::Warning("native message not delivered: " + objectName + "." + method);
  return false;
}

}  // namespace Engine
