#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/domain/contacts/Contact.h"
#include "app/domain/help/CrisisDirectory.h"
#include "app/domain/safetyplan/SafetyPlan.h"
#include "app/screens/safetyplan/SafetyPlanLayout.h"
#include "core/reactivex/Disposable.h"
#include "platform/engine/Component.h"
#include "platform/preferences/PreferencesStore.h"

namespace Application::Core::View::Screens::SafetyPlan {

// The safety plan: seven step cards, each with its entries (tap the words to change them, move
// them up or down, remove them), a field to write a new one and, in steps 2, 4 and 5, chips that
// link the new entry to an activity, a trusted contact or a crisis line. A linked entry carries
// a button that opens the activity or calls through the app's one checked call path.
//
// It stores the plan as the check-in stores its track: two seconds after the last change (one
// durable write, not one per key), whenever the app is paused and whenever the screen is left;
// at a pause or a leaving, words still in a field are kept as a new entry rather than lost. A
// save the store refuses keeps everything on screen, says why and holds the screen until a
// later save succeeds.
class SafetyPlanView : public Engine::Component {
 public:
  using Plan = Domain::SafetyPlan::SafetyPlan;
  static constexpr double kAutosaveSeconds = 2.0;
  // Rows of a stored plan made per frame after the first.
  static constexpr size_t kRowsPerFrame = 4;

  // Layout fields: the seven step cards, the share button and the save-failure card.
  std::array<SafetyPlanLayout::Step, Plan::kSteps> steps{};
  Engine::Button* shareButton = nullptr;
  Engine::Label* saveErrorText = nullptr;
  Engine::Node* saveError = nullptr;

  // Collaborators, set by the scene from the app's actions (tests set stand-ins).
  // The stored plan; nothing when the stored document could not be read.
  std::function<std::optional<Plan>()> load;
  std::function<Platform::WriteFailure(const Plan&)> save;
  std::function<void(const std::string& activityId)> openActivity;
  std::function<void(const std::string& name, const std::string& number)> call;
  std::function<std::vector<Domain::Contacts::Contact>()> contacts;
  std::function<std::vector<Domain::Help::CrisisLine>()> crisisLines;
  std::function<void(const std::string& text)> share;

  const Plan& GetPlan() const { return plan_; }
  // Stores the plan now unless the store already holds it; false when the store refused.
  bool SaveNow();
  // The plan as plain text for the share sheet: the title, then each step that has entries with
  // its heading and one line per entry (a contact's or a line's number after its name).
  std::string ShareText() const;

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  struct Link {
    std::string id;
    std::string title;
    // The number behind a contact or a line, for calling and for the shared text.
    std::string number;
  };
  struct StepState {
    std::optional<size_t> editing;
    std::optional<std::string> chosenLink;
    size_t rowsBuilt = 0;
    std::vector<std::pair<Link, SafetyPlanLayout::Chip>> chips;
  };

  void BuildLinks(int step);
  void BuildRows(int step);
  // Adds up to `budget` of the step's rows not made yet; how many it made.
  size_t AddRows(int step, size_t budget);
  void Add(int step);
  void StartEditing(int step, size_t index);
  void StopEditing(int step);
  void OnInput(int step, const std::string& text);
  void ChooseLink(int step, const std::string& id);
  void Open(int step, const Domain::SafetyPlan::SafetyPlanEntry& entry);
  std::optional<Link> Resolve(int step, const std::string& id) const;
  void CommitDrafts();
  void Changed();
  void ShowNote(int step, const char* key);
  void ShowSaveFailure(Platform::WriteFailure failure);
  SafetyPlanLayout::Step& StepAt(int step) { return steps[static_cast<size_t>(step - 1)]; }
  StepState& StateAt(int step) { return state_[static_cast<size_t>(step - 1)]; }

  Plan plan_;
  std::optional<Plan> saved_;
  std::array<StepState, Plan::kSteps> state_;
  std::vector<Link> contactLinks_;
  std::vector<Link> lineLinks_;
  Morvane::Reactivex::Disposable autosave_;
  int leaveGuard_ = 0;
};

}  // namespace Application::Core::View::Screens::SafetyPlan
