/*
 * Turns a plan into a JSON document and back. Save and ReadPlan both take their member names from
 * StepName, so a change there leaves the steps already stored under the old names unread.
 */
#include "app/domain/safetyplan/SafetyPlanRepository.h"

#include <string>

#include "libs/storage/StorageService.h"
#include "libs/storage/StoredDocument.h"
#include "libs/storage/json/JsonParseError.h"
#include "libs/storage/json/JsonWriter.h"

namespace Application::Core::Domain::SafetyPlan {
namespace {

namespace Json = Morvane::Storage::Json;

std::string StepName(int step) { return "step_" + std::to_string(step); }

// Entries come in through SafetyPlan::Add, so stored text is trimmed and cut again, and a blank
// entry or the 21st of a step is left out. A step without an array stays empty.
SafetyPlan ReadPlan(const Json::JsonDocument& document) {
  const Json::JsonObject root = document.Root().AsObject();
  SafetyPlan plan;
  for (int step = 1; step <= SafetyPlan::kSteps; ++step) {
    const std::optional<Json::JsonArray> entries = root.GetArray(StepName(step));
    if (!entries) continue;
    for (Json::JsonValue item : *entries) {
      const Json::JsonObject entry = item.AsObject();
      std::optional<std::string> text = entry.GetString("text");
      // Gives up the whole document instead of returning a plan that lacks one line.
      if (!text) throw Json::JsonParseError("a safety plan entry needs a text");
      plan.Add(step, {std::move(*text), entry.GetString("link")});
    }
  }
  return plan;
}

}  // namespace

std::optional<SafetyPlan> SafetyPlanRepository::TryGet() const {
  return Morvane::Storage::StoredDocument::TryRead<SafetyPlan>(StorageKey, "{}", ReadPlan);
}

// An unreadable document and an empty plan look the same here; TryGet tells them apart.
SafetyPlan SafetyPlanRepository::Get() const { return TryGet().value_or(SafetyPlan{}); }

bool SafetyPlanRepository::Save(const SafetyPlan& plan) const {
  // ordered_json keeps the order of insertion, which puts the steps in sequence and the text
  // before its link; the default json type would sort the members by name.
  nlohmann::ordered_json document = nlohmann::ordered_json::object();
  for (int step = 1; step <= SafetyPlan::kSteps; ++step) {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const SafetyPlanEntry& entry : plan.Entries(step)) {
      nlohmann::ordered_json item = nlohmann::ordered_json::object();
      item["text"] = entry.text;
      if (entry.link) item["link"] = *entry.link;
      entries.push_back(std::move(item));
    }
    document[StepName(step)] = std::move(entries);
  }
  return Morvane::Storage::StorageService::SaveString(StorageKey,
                                                      Json::JsonWriter::Write(document));
}

}  // namespace Application::Core::Domain::SafetyPlan
