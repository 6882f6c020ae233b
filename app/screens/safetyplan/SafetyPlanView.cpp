/*
 * Lets a person edit the safety plan and stores it without a separate save for the whole screen.
 * OnShow loads the plan into plan_, and each edit changes plan_ first, then the rows, and then
 * calls Changed, which starts the autosave timer. SaveNow compares plan_ with saved_, the plan as
 * last stored, and writes when they differ. Pausing, leaving and hiding first move words still in
 * a field into the plan with CommitDrafts and then save at once. Steps count from 1 throughout,
 * and StepAt and StateAt give the nodes and the editing state of one step.
 */
#include "app/screens/safetyplan/SafetyPlanView.h"

#include <algorithm>
#include <stdexcept>

#include "app/domain/activities/Activity.h"
#include "core/reactivex/MainThread.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/AppLifecycle.h"
#include "platform/engine/Node.h"
#include "platform/engine/widgets/LayoutGroup.h"

namespace Application::Core::View::Screens::SafetyPlan {
namespace {

using Domain::SafetyPlan::SafetyPlanEntry;
using Morvane::Localizations::LocalizationService;
using Plan = Domain::SafetyPlan::SafetyPlan;

void DestroyChildren(Engine::Node& container) {
  // The pointers are copied first, so that destroying a child cannot disturb the loop over the
  // list it belongs to.
  std::vector<Engine::Node*> old;
  for (const auto& child : container.Children()) old.push_back(child.get());
  for (Engine::Node* child : old) {
    child->SetActive(false);
    child->Destroy();
  }
}

void DestroyRows(Engine::Node& card) {
  std::vector<Engine::Node*> old;
  for (const auto& child : card.Children()) {
    // The card also holds its heading, field and buttons, so rows are picked out by name. A
    // destroyed row can still be in the list, hence the second check.
    if (child->Name().starts_with("entry_") && !child->IsDestroyed()) old.push_back(child.get());
  }
  for (Engine::Node* child : old) {
    child->SetActive(false);
    child->Destroy();
  }
}

void Arrange(Engine::Node& node) {
  if (auto* group = node.GetComponent<Engine::LayoutGroup>()) group->Arrange();
}

// The number a person wrote into an entry ("My doctor 020 7946 0000"), so their own services
// can be called too: the first run of at least six digits, with the spaces, dots, hyphens and
// brackets people write between them and a leading "+".
std::optional<std::string> NumberIn(const std::string& text) {
  std::string best;
  std::string run;
  int digits = 0;
  auto finish = [&] {
    // Separators are taken in before it is known whether more digits follow: "020 7946 0000 - ask
    // first" collects "020 7946 0000 - " and is trimmed here.
    while (!run.empty() && (run.back() == ' ' || run.back() == '-' || run.back() == '.'))
      run.pop_back();
    // Digits are counted without separators. In "10-12 at 555 0199" the first run has four and is
    // dropped, the second has seven and is kept; later runs cannot replace it.
    if (digits >= 6 && best.empty()) best = run;
    run.clear();
    digits = 0;
  };
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      run += c;
      ++digits;
    } else if (!run.empty() && (c == ' ' || c == '-' || c == '.' || c == '(' || c == ')')) {
      run += c;
    } else if (c == '+' && run.empty()) {
      run += c;
    } else {
      finish();
    }
  }
  // A text that ends in a number has no other character after it to close the run.
  finish();
  if (best.empty()) return std::nullopt;
  return best;
}

}  // namespace

void SafetyPlanView::OnShow() {
  for (const SafetyPlanLayout::Step& step : steps) {
    if (!step.card || !step.entryInput || !step.addButton || !step.links)
      throw std::logic_error("SafetyPlanView is missing a layout field");
  }
  // Without a loader an empty plan counts as stored. A loader that returns nothing also leads to
  // an empty plan, but saved_ stays unset, so SaveNow writes even if nothing was changed.
  std::optional<Plan> stored = load ? load() : std::optional<Plan>(Plan{});
  plan_ = stored.value_or(Plan{});
  // An unreadable document was kept aside; the first save writes the plan over the original.
  saved_.reset();
  if (stored) saved_ = plan_;
  contactLinks_.clear();
  if (contacts) {
    for (const auto& contact : contacts())
      contactLinks_.push_back({contact.GeId(), contact.GetName(), contact.GetPhone()});
  }
  lineLinks_.clear();
  if (crisisLines) {
    for (const auto& line : crisisLines()) {
      // A line without a number to call cannot become a link. The number is also the id, so an
      // entry stores the number itself and Resolve needs no list.
      if (!line.call.empty()) lineLinks_.push_back({line.call, line.service, line.call});
    }
  }
  for (int step = 1; step <= Plan::kSteps; ++step) {
    // The state is cleared and the old rows are destroyed in the same pass, because AddRows
    // carries on from rowsBuilt. The contact and line links must be filled by now, as BuildLinks
    // reads them.
    StateAt(step) = {};
    SafetyPlanLayout::Step& nodes = StepAt(step);
    nodes.entryInput->SetTextWithoutNotify("");
    OwnWhileShown(nodes.addButton->OnClick().Subscribe([this, step] { Add(step); }));
    OwnWhileShown(nodes.entryInput->OnValueChanged().Subscribe(
        [this, step](const std::string& text) { OnInput(step, text); }));
    StopEditing(step);
    BuildLinks(step);
    DestroyRows(*nodes.card);
  }
  // Draws the first rows right away instead of waiting for the next frame.
  Update(0);
  if (shareButton) {
    OwnWhileShown(shareButton->OnClick().Subscribe([this] {
      // Words still in a field go into the shared plan, and onto the screen as entries.
      for (int step = 1; step <= Plan::kSteps; ++step) {
        // A step being edited is skipped: OnInput has already put its words into the plan, and Add
        // would end the editing.
        if (!StateAt(step).editing && !Plan::Clean(StepAt(step).entryInput->Text()).empty())
          Add(step);
      }
      if (share) share(ShareText());
    }));
  }
  if (saveError) saveError->SetActive(false);
  // The system may end a paused app without further notice, so the words are stored now.
  OwnWhileShown(Engine::AppLifecycle::OnPause().Subscribe([this] {
    CommitDrafts();
    SaveNow();
  }));
  leaveGuard_ = Morvane::Navigation::NavigationService::SetLeaveGuard([this] {
    CommitDrafts();
    // The result of the save answers the guard, so a failed write can hold the person here, where
    // the message is shown.
    return SaveNow();
  });
}

void SafetyPlanView::BuildLinks(int step) {
  SafetyPlanLayout::Step& nodes = StepAt(step);
  StepState& state = StateAt(step);
  DestroyChildren(*nodes.links);
  state.chips.clear();
  std::vector<Link> links;
  const char* title = nullptr;
  if (step == Plan::kActivityStep) {
    title = "safety_plan_link_activity";
    for (const auto& activity : Domain::Activities::Activity::All())
      links.push_back({activity.GetId(), activity.GetTitle(), ""});
  } else if (step == Plan::kContactStep) {
    title = "safety_plan_link_contact";
    links = contactLinks_;
  } else if (step == Plan::kServiceStep) {
    title = "safety_plan_link_line";
    links = lineLinks_;
  }
  // Steps other than the three above have no links, and a list may also be empty; title and chips
  // are then hidden together.
  const bool shown = !links.empty();
  nodes.links->SetActive(shown);
  if (nodes.linksTitle) {
    nodes.linksTitle->GetNode().SetActive(shown);
    if (title) nodes.linksTitle->SetText(LocalizationService::GetText(title));
  }
  // The width can still be 0 if the node has no size yet; the chips then get a limit so large that
  // it has no effect.
  const float width = nodes.links->RectSize().x;
  for (size_t i = 0; i < links.size(); ++i) {
    // Activities are named by their id; people and lines by their place, as their names may
    // hold anything.
    const std::string name = step == Plan::kActivityStep  ? links[i].id
                             : step == Plan::kContactStep ? "contact_" + std::to_string(i)
                                                          : "line_" + std::to_string(i);
    SafetyPlanLayout::Chip chip =
        SafetyPlanLayout::BuildChip(*nodes.links, name, links[i].title, width > 0 ? width : 1e9f);
    // The id is copied into the handler because links is gone when this method returns.
    OwnWhileShown(
        chip.button->OnClick().Subscribe([this, step, id = links[i].id] { ChooseLink(step, id); }));
    state.chips.emplace_back(links[i], chip);
  }
  Arrange(*nodes.links);
}

void SafetyPlanView::BuildRows(int step) {
  SafetyPlanLayout::Step& nodes = StepAt(step);
  // All rows are replaced, not just the changed one, because the handlers hold the row's index and
  // a move or removal shifts the indices after it.
  DestroyRows(*nodes.card);
  StateAt(step).rowsBuilt = 0;
  // The budget is the whole list, so after an edit the step is complete at once and Update has
  // nothing left to add to it.
  AddRows(step, plan_.Entries(step).size());
  Arrange(*nodes.card);
}

size_t SafetyPlanView::AddRows(int step, size_t budget) {
  SafetyPlanLayout::Step& nodes = StepAt(step);
  StepState& state = StateAt(step);
  const std::vector<SafetyPlanEntry>& entries = plan_.Entries(step);
  const size_t from = state.rowsBuilt;
  // With 5 entries, 3 rows built and a budget of 4, this builds rows 3 and 4 and returns 2.
  // rowsBuilt must not exceed the number of entries, or the unsigned subtraction at the end would
  // wrap; removals therefore go through BuildRows, which sets it to 0.
  const size_t to = std::min(entries.size(), from + budget);
  state.rowsBuilt = to;
  for (size_t i = from; i < to; ++i) {
    const SafetyPlanEntry& entry = entries[i];
    SafetyPlanLayout::Row row = SafetyPlanLayout::BuildRow(nodes, i);
    row.text->SetText(entry.text);
    const std::optional<Link> link = entry.link ? Resolve(step, *entry.link) : std::nullopt;
    // A link that no longer resolves leaves the entry as plain words without a button.
    row.openButton->GetNode().SetActive(link.has_value());
    if (link) {
      row.openText->SetText(LocalizationService::GetText(
          step == Plan::kActivityStep ? "safety_plan_open" : "safety_plan_call"));
      // The handler holds a copy of the entry, since a reference into the plan's list could dangle
      // after a change.
      OwnWhileShown(
          row.openButton->OnClick().Subscribe([this, step, entry] { Open(step, entry); }));
    }
    // The first row cannot go up, nor the last down: their arrows are not drawn, and a tap on
    // the empty place moves nothing.
    row.upButton->GetNode().SetAlpha(i > 0 ? 1.0f : 0.0f);
    row.downButton->GetNode().SetAlpha(i + 1 < entries.size() ? 1.0f : 0.0f);
    OwnWhileShown(row.editButton->OnClick().Subscribe([this, step, i] { StartEditing(step, i); }));
    OwnWhileShown(row.upButton->OnClick().Subscribe([this, step, i] {
      if (i == 0) return;
      // Editing is stored as an index, so it has to end before the move, or the typed words would
      // go to another entry.
      StopEditing(step);
      plan_.Move(step, i, i - 1);
      BuildRows(step);
      Changed();
    }));
    OwnWhileShown(row.downButton->OnClick().Subscribe([this, step, i] {
      // The number of entries is read at the tap, not when the row was built.
      if (i + 1 >= plan_.Entries(step).size()) return;
      StopEditing(step);
      plan_.Move(step, i, i + 1);
      BuildRows(step);
      Changed();
    }));
    OwnWhileShown(row.removeButton->OnClick().Subscribe([this, step, i] {
      StopEditing(step);
      plan_.Remove(step, i);
      BuildRows(step);
      Changed();
    }));
  }
  return to - from;
}

void SafetyPlanView::Update(float) {
  // A full plan is a few hundred nodes of long text: the rows come a few per frame, top first,
  // so the screen is there at once and never stalls a frame.
  size_t budget = kRowsPerFrame;
  // The budget is shared: what one step does not use goes to the next, and the loop stops when it
  // is spent. Once all rows exist, AddRows returns 0 for each step.
  for (int step = 1; step <= Plan::kSteps && budget > 0; ++step) budget -= AddRows(step, budget);
}

std::optional<SafetyPlanView::Link> SafetyPlanView::Resolve(int step, const std::string& id) const {
  if (step == Plan::kActivityStep) {
    for (const auto& activity : Domain::Activities::Activity::All()) {
      if (activity.GetId() == id) return Link{id, activity.GetTitle(), ""};
    }
    return std::nullopt;
  }
  if (step == Plan::kContactStep) {
    for (const Link& link : contactLinks_) {
      if (link.id == id) return link;
    }
    // A contact no longer among the trusted ones is only words now.
    return std::nullopt;
  }
  // The id is the number to call, so the link works even if the line has left the directory. The
  // title stays empty, and callers fall back on the number or the entry's words.
  if (step == Plan::kServiceStep && !id.empty()) return Link{id, "", id};
  return std::nullopt;
}

void SafetyPlanView::ChooseLink(int step, const std::string& id) {
  StepState& state = StateAt(step);
  // A second tap on the chosen chip takes the choice back. For a new entry the choice waits in the
  // state until Add or CommitDrafts uses it.
  state.chosenLink = state.chosenLink == id ? std::nullopt : std::optional<std::string>(id);
  for (const auto& [link, chip] : state.chips)
    SafetyPlanLayout::SetChipSelected(chip, state.chosenLink == link.id);
  if (state.editing) {
    // Changing an entry's link applies at once, like its words.
    plan_.SetLink(step, *state.editing, state.chosenLink);
    const size_t editing = *state.editing;
    BuildRows(step);
    state.editing = editing;
    Changed();
  }
}

void SafetyPlanView::Add(int step) {
  SafetyPlanLayout::Step& nodes = StepAt(step);
  StepState& state = StateAt(step);
  // The button has two meanings: while an entry is edited it saves that entry, otherwise it adds a
  // new one.
  if (state.editing) {
    const std::string text = nodes.entryInput->Text();
    // Edit comes before StopEditing, which forgets the index and clears the field.
    plan_.Edit(step, *state.editing, text);
    StopEditing(step);
    BuildRows(step);
    Changed();
    return;
  }
  std::string text = Plan::Clean(nodes.entryInput->Text());
  std::optional<std::string> link = state.chosenLink;
  // A chip chosen without any words still makes an entry: a contact gives its name, while a crisis
  // line, resolved without a title, gives its number.
  if (text.empty() && link) {
    if (std::optional<Link> chosen = Resolve(step, *link)) {
      text = chosen->title.empty() ? chosen->number : chosen->title;
    }
  }
  if (!link && step == Plan::kServiceStep) link = NumberIn(text);
  if (text.empty()) return;
  // When the step is full the words stay in the field, so nothing typed is lost.
  if (!plan_.Add(step, {text, link})) {
    ShowNote(step, "safety_plan_step_full");
    return;
  }
  // StopEditing clears the field only while an entry is edited, so a new entry's words are removed
  // here; it still resets the chip and hides the note.
  nodes.entryInput->SetTextWithoutNotify("");
  StopEditing(step);
  BuildRows(step);
  Changed();
}

void SafetyPlanView::StartEditing(int step, size_t index) {
  if (index >= plan_.Entries(step).size()) return;
  StepState& state = StateAt(step);
  SafetyPlanLayout::Step& nodes = StepAt(step);
  // Going from one entry straight to another needs no save in between, since OnInput and
  // ChooseLink have already put the changes into the plan.
  state.editing = index;
  const SafetyPlanEntry& entry = plan_.Entries(step)[index];
  state.chosenLink = entry.link;
  for (const auto& [link, chip] : state.chips)
    SafetyPlanLayout::SetChipSelected(chip, state.chosenLink == link.id);
  // Set without notifying, so that filling the field is not taken for typing.
  nodes.entryInput->SetTextWithoutNotify(entry.text);
  nodes.addText->SetText(LocalizationService::GetText("save"));
  ShowNote(step, "safety_plan_editing");
  nodes.entryInput->Focus();
}

void SafetyPlanView::StopEditing(int step) {
  StepState& state = StateAt(step);
  SafetyPlanLayout::Step& nodes = StepAt(step);
  // Words typed for a new entry stay in the field when another row is moved or removed; only the
  // text of an edited entry is cleared.
  if (state.editing) nodes.entryInput->SetTextWithoutNotify("");
  state.editing.reset();
  state.chosenLink.reset();
  for (const auto& [link, chip] : state.chips) SafetyPlanLayout::SetChipSelected(chip, false);
  nodes.addText->SetText(LocalizationService::GetText("add"));
  if (nodes.note) nodes.note->GetNode().SetActive(false);
}

void SafetyPlanView::OnInput(int step, const std::string& text) {
  StepState& state = StateAt(step);
  if (!state.editing) return;
  // The entry changes as it is typed, so the two-second rule keeps the words; an entry emptied
  // out is only removed when the change is saved with the button.
  if (Plan::Clean(text).empty()) return;
  plan_.Edit(step, *state.editing, text);
  SafetyPlanLayout::Step& nodes = StepAt(step);
  // Only the label of this row is updated, as rebuilding the rows on each keystroke would be
  // wasteful. It shows the text as the plan holds it, not as the field does.
  if (Engine::Node* row = nodes.card->Find("entry_" + std::to_string(*state.editing), true)) {
    if (Engine::Node* label = row->Find("text")) {
      if (auto* words = label->GetComponent<Engine::Label>())
        words->SetText(plan_.Entries(step)[*state.editing].text);
    }
  }
  Changed();
}

void SafetyPlanView::Open(int step, const SafetyPlanEntry& entry) {
  if (!entry.link) return;
  // Resolved again at the tap, as the copied entry holds just the id.
  const std::optional<Link> link = Resolve(step, *entry.link);
  if (!link) return;
  if (step == Plan::kActivityStep) {
    if (openActivity) openActivity(link->id);
  } else if (call) {
    // A service link has no title, so the person's own words name the call.
    call(link->title.empty() ? entry.text : link->title, link->number);
  }
}

void SafetyPlanView::CommitDrafts() {
  // Only the plan changes here: this runs as the screen goes, when rebuilding rows is wasted.
  for (int step = 1; step <= Plan::kSteps; ++step) {
    StepState& state = StateAt(step);
    Engine::TextInput& input = *StepAt(step).entryInput;
    // An edited entry already has its words in the plan. A chip chosen without words is not added
    // here, unlike in Add.
    if (state.editing || Plan::Clean(input.Text()).empty()) continue;
    std::optional<std::string> link = state.chosenLink;
    if (!link && step == Plan::kServiceStep) link = NumberIn(input.Text());
    // Clearing the field keeps a second run from adding the words twice, as when the leave guard
    // and then OnHide both come here. If the screen stays, Update draws the new rows, because
    // rowsBuilt is behind the plan.
    if (plan_.Add(step, {input.Text(), link})) input.SetTextWithoutNotify("");
  }
}

void SafetyPlanView::Changed() {
  // Each change restarts the wait, so a burst of typing leads to one save, kAutosaveSeconds after
  // the last key.
  autosave_.Dispose();
  autosave_ = Morvane::Reactivex::MainThread::Schedule(kAutosaveSeconds, [this] { SaveNow(); });
}

bool SafetyPlanView::SaveNow() {
  autosave_.Dispose();
  if (!save) return true;
  // True means that nothing is left to store, so leaving an unchanged plan writes nothing.
  if (saved_ && *saved_ == plan_) return true;
  const Platform::WriteFailure failure = save(plan_);
  // After a failure saved_ keeps its old value, so the next change, pause or attempt to leave
  // tries again.
  if (failure != Platform::WriteFailure::None) {
    ShowSaveFailure(failure);
    return false;
  }
  saved_ = plan_;
  if (saveError) saveError->SetActive(false);
  return true;
}

void SafetyPlanView::ShowNote(int step, const char* key) {
  Engine::Label* note = StepAt(step).note;
  if (!note) return;
  note->SetText(LocalizationService::GetText(key));
  note->GetNode().SetActive(true);
}

void SafetyPlanView::ShowSaveFailure(Platform::WriteFailure failure) {
  if (!saveErrorText) return;
  saveErrorText->SetText(LocalizationService::GetText(failure == Platform::WriteFailure::NoSpace
                                                          ? "safety_plan_save_failed_no_space"
                                                          : "safety_plan_save_failed"));
  (saveError ? *saveError : saveErrorText->GetNode()).SetActive(true);
}

std::string SafetyPlanView::ShareText() const {
  std::string text = LocalizationService::GetText("safety_plan_title") + "\n";
  for (int step = 1; step <= Plan::kSteps; ++step) {
    const std::vector<SafetyPlanEntry>& entries = plan_.Entries(step);
    if (entries.empty()) continue;
    text += "\n" + LocalizationService::GetText("safety_plan_step_" + std::to_string(step)) + "\n";
    for (const SafetyPlanEntry& entry : entries) {
      text += "- " + entry.text;
      if (entry.link && step != Plan::kActivityStep) {
        const std::optional<Link> link = Resolve(step, *entry.link);
        // The number is added unless the words already contain it exactly: "Sister" linked to 555
        // 0199 becomes "- Sister (555 0199)", while "My doctor 020 7946 0000" with that same
        // number stays as it is.
        if (link && !link->number.empty() && entry.text.find(link->number) == std::string::npos)
          text += " (" + link->number + ")";
      }
      text += "\n";
    }
  }
  return text;
}

void SafetyPlanView::OnHide() {
  // Hiding can also happen without the guard being asked, so the drafts are committed and saved
  // once more. After a successful guard the plan equals saved_ and nothing is written again.
  Morvane::Navigation::NavigationService::ClearLeaveGuard(leaveGuard_);
  CommitDrafts();
  SaveNow();
}

}  // namespace Application::Core::View::Screens::SafetyPlan
