/*
 * Keeps scene layouts in one process-wide map that every method reaches through Table().
 */
#include "platform/engine/SceneRegistry.h"

namespace Engine {

std::map<std::string, SceneRegistry::Layout>& SceneRegistry::Table() {
  // Built on first call, so even static initialisers elsewhere can register safely.
  static std::map<std::string, Layout> table;
  return table;
}

void SceneRegistry::Register(const std::string& name, Layout layout) {
  Table()[name] = std::move(layout);
}

bool SceneRegistry::Has(const std::string& name) { return Table().count(name) > 0; }

const SceneRegistry::Layout* SceneRegistry::Find(const std::string& name) {
  auto it = Table().find(name);
  // Map entries don't move, so the pointer survives other registrations; registering this name
  // again changes the layout behind it.
  return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, layout] : Table()) names.push_back(name);
  return names;
}

}  // namespace Engine
