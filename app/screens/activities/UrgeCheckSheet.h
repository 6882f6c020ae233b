#pragma once

#include <functional>
#include <string>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities {

// "Has the urge passed?": a bottom sheet on the overlay with three answers. "Yes, I feel calmer"
// closes it; "A little" and "Not yet" turn it into three offers (another activity, the call
// screen, crisis help). Every answer is kept on the device only (UrgeChecksRepository), never
// sent to analytics. The owner closes it with back and when its screen goes away.
//
// Nodes: "UrgeCheck" with "question", "yesButton", "littleButton", "notYetButton", then (after
// an answer other than yes) "offerText", "randomButton", "callButton", "helpButton", "planButton",
// "hopeBoxButton".
class UrgeCheckSheet : public Engine::Component {
 public:
  struct Actions {
    std::function<void()> random, call, help, plan, hopeBox;
    // Told once when the sheet closes, however it closes.
    std::function<void()> closed;
  };

  // Builds the sheet on the current stage's overlay; null without a stage.
  static UrgeCheckSheet* Show(std::string lastActivity, Actions actions);

  void Answer(const std::string& answer);
  void Close();
  bool ShowsOffers() const { return offers_ && offers_->ActiveSelf(); }

  // Layout fields.
  Engine::Button* yesButton = nullptr;
  Engine::Button* littleButton = nullptr;
  Engine::Button* notYetButton = nullptr;
  Engine::Button* randomButton = nullptr;
  Engine::Button* callButton = nullptr;
  Engine::Button* helpButton = nullptr;
  Engine::Button* planButton = nullptr;
  Engine::Button* hopeBoxButton = nullptr;

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  static void Build(Engine::Node& root, UrgeCheckSheet& sheet);
  void Offer(const std::function<void()>& action);

  std::string lastActivity_;
  Actions actions_;
  Engine::Node* answers_ = nullptr;
  Engine::Node* offers_ = nullptr;
  Engine::Node* card_ = nullptr;
  bool closed_ = false;
};

}  // namespace Application::Core::View::Screens::Activities
