#pragma once

#include <string>

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Button.h"
#include "platform/engine/Component.h"
#include "platform/engine/Label.h"

namespace Application::Core::View::Screens::Call {

// A call slot holding a trusted contact: the name, the number, a call button and a delete button.
class SlotFillView : public Engine::Component {
 public:
  Engine::Button* callButton = nullptr;
  Engine::Button* deleteButton = nullptr;
  Engine::Label* nameText = nullptr;
  Engine::Label* phoneText = nullptr;

  void SetName(const std::string& name) { nameText->SetText(name); }
  void SetPhone(const std::string& phone) { phoneText->SetText(phone); }
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnCall() const {
    return callButton->OnClick();
  }
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnDelete() const {
    return deleteButton->OnClick();
  }
};

// An empty call slot: one add button that opens the picker.
class SlotEmptyView : public Engine::Component {
 public:
  Engine::Button* addButton = nullptr;

  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnAdd() const {
    return addButton->OnClick();
  }
};

}  // namespace Application::Core::View::Screens::Call
