/*
 * Turns analytics calls into calls on the transport and holds them back until the service is
 * ready. Each call first builds its final text, wraps it in a closure and hands that to Defer(),
 * which runs it on the spot or queues it. The queue and its ready flag belong to the process, not
 * to a logger, so one static Ready() releases what every instance has queued. Events travel as one
 * JSON object made by Parameters(), user properties as separate texts made by PropertyText().
 */
#include "libs/analytics/FirebaseEventLogger.h"

#include <nlohmann/json.hpp>

#include "libs/analytics/PropertiesJson.h"

namespace Morvane::Analytics {
namespace {

struct Queue {
  bool ready = false;
  std::vector<std::function<void()>> pending;
};

Queue& TheQueue() {
  // Allocated once and never deleted, so the queue stays usable while other static objects are
  // destroyed at exit.
  static auto* queue = new Queue();
  return *queue;
}

std::string Join(const std::vector<std::string>& items) {
  std::string text;
  // {"a","b","c"} gives "a,b,c"; an empty list gives "".
  for (std::size_t i = 0; i < items.size(); ++i) text.append(i > 0 ? "," : "").append(items[i]);
  return text;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

FirebaseEventLogger::FirebaseEventLogger(std::shared_ptr<Platform::AppAnalyticsTransport> transport)
    : transport_(std::move(transport)) {}

void FirebaseEventLogger::Defer(std::function<void()> action) {
  if (TheQueue().ready) {
    action();
  } else {
    TheQueue().pending.push_back(std::move(action));
  }
}

void FirebaseEventLogger::Ready() {
  Queue& queue = TheQueue();
  if (queue.ready) return;
  // Set before the flush: an action that logs again would otherwise be pushed to a queue that a
  // second Ready() no longer runs.
  queue.ready = true;
  // A flushed action may log again; that call runs at once, after the ones before it.
  std::vector<std::function<void()>> pending = std::move(queue.pending);
  // PendingCount() reads 0 from here on, even while the actions below are still running.
  queue.pending.clear();
  for (auto& action : pending) action();
}

bool FirebaseEventLogger::IsReady() { return TheQueue().ready; }
std::size_t FirebaseEventLogger::PendingCount() { return TheQueue().pending.size(); }

void FirebaseEventLogger::Reset() {
  TheQueue().ready = false;
  TheQueue().pending.clear();
}

std::string FirebaseEventLogger::Parameters(const std::optional<Utils::Properties>& properties) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  if (!properties) return "{}";
  // Named references, not structured bindings: clang 14 cannot capture those in a lambda.
  for (const auto& entry : *properties) {
    const auto& key = entry.first;
    const auto& value = entry.second;
    std::visit(
        [&json, &key, &value](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, bool>) {
            json[key] = BoolText(v);
          } else if constexpr (std::is_same_v<V, int32_t> || std::is_same_v<V, int64_t> ||
                               std::is_same_v<V, double> || std::is_same_v<V, std::string>) {
            json[key] = v;
          } else if constexpr (std::is_same_v<V, Utils::DateTime>) {
            // An event date goes out as ISO text, while PropertyText() writes the same date as
            // Unix seconds.
            json[key] = v.ToIsoString();
          } else {
            // A string list ends up here and becomes one string, so {"a","b"} is sent as "a,b" and
            // not as a JSON array.
            json[key] = PropertyText(value);
          }
        },
        value);
  }
  return PropertiesJson::Dump(json);
}

std::string FirebaseEventLogger::PropertyText(const Utils::Properties::Value& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>) {
          return BoolText(v);
        } else if constexpr (std::is_same_v<V, Utils::DateTime>) {
          return std::to_string(Utils::ToUnixSeconds(v));
        } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
          return Join(v);
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, double>) {
          // The JSON writer gives 0.5 as "0.5", where std::to_string would give "0.500000"; NaN
          // and infinity come out as "null".
          return nlohmann::json(v).dump();
        } else {
          return std::to_string(v);
        }
      },
      value);
}

void FirebaseEventLogger::SetScreen(const std::string& name) {
  // The closure owns copies of the name and of the shared pointer, so it can still run after this
  // logger is gone.
  Defer([transport = transport_, name] { transport->LogScreenView(name); });
}

void FirebaseEventLogger::SampleEvent(const std::string& name,
                                      const std::optional<Utils::Properties>& properties) {
  // Nothing is sampled out here: a sampled event takes the same path as an ordinary one.
  LogEvent(name, properties);
}

void FirebaseEventLogger::LogEvent(const std::string& name,
                                   const std::optional<Utils::Properties>& properties) {
  // Parameters() runs now and not at the flush, so a queued event keeps the values it had when it
  // was logged.
  Defer([transport = transport_, name, parameters = Parameters(properties)] {
    transport->LogEvent(name, parameters);
  });
}

void FirebaseEventLogger::SetProperties(const Utils::Properties& properties) {
  for (const auto& entry : properties) {
    // One action per entry: three properties set before readiness raise PendingCount() by three,
    // and an empty set queues nothing.
    Defer([transport = transport_, key = entry.first, text = PropertyText(entry.second)] {
      transport->SetUserProperty(key, text);
    });
  }
}

void FirebaseEventLogger::SetProperty(const std::string& property, bool value) {
  SetProperties(Utils::Properties().Set(property, value));
}

void FirebaseEventLogger::SetProperty(const std::string& property, const std::string& value) {
  SetProperties(Utils::Properties().Set(property, value));
}

void FirebaseEventLogger::SetProperty(const std::string& property, const Utils::DateTime& value) {
  SetProperties(Utils::Properties().Set(property, value));
}

void FirebaseEventLogger::SetProperty(const std::string& property,
                                      const std::vector<std::string>& value) {
  SetProperties(Utils::Properties().Set(property, value));
}

}  // namespace Morvane::Analytics
