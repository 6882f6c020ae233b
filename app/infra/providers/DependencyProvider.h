#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/infra/providers/TypeName.h"

namespace Application::Core::Infra::Providers {

// The one registry of the process-wide singletons: services, repositories and actions. Each
// object sits under a string id, by default its type's full name, and lives until the process
// ends; the registry is never torn down, so no singleton is destroyed while another may still
// use it at exit.
//
// An instantiator may ask for other objects; they are built and registered first. An instantiator
// that asks, directly or through others, for the object it is building would recurse for ever;
// that throws std::logic_error naming the ids on the way instead.
//
// Main thread only.
//
//   auto tracks = DependencyProvider::GetOrInstantiate<DailyTracksRepository>(
//       [] { return std::make_shared<DailyTracksRepository>(); });
class DependencyProvider {
 public:
  // The registered object for the id, else the instantiator's result, registered and returned.
  template <typename T, typename Instantiator>
  static std::shared_ptr<T> GetOrInstantiate(Instantiator&& instantiator,
                                             const std::string& id = TypeName<T>()) {
    if (auto existing = Get<T>(id)) return existing;
    std::shared_ptr<T> made = Build<T>(std::forward<Instantiator>(instantiator), id);
    // Something the instantiator called may have registered the id already; the first one
    // registered stays, so every holder shares one object.
    if (auto existing = Get<T>(id)) return existing;
    Set<T>(made, id);
    return made;
  }

  // The registered object, or null when there is none. Throws std::logic_error when the id
  // holds an object of another type.
  template <typename T>
  static std::shared_ptr<T> Get(const std::string& id = TypeName<T>()) {
    auto found = Registry().find(id);
    if (found == Registry().end()) return nullptr;
    if (found->second.tag != &kTypeTag<T>) {
      throw std::logic_error("\"" + id + "\" holds a " + found->second.typeName + ", not a " +
                             TypeName<T>());
    }
    return std::static_pointer_cast<T>(found->second.object);
  }

  // Registers the object under the id, replacing any other.
  template <typename T>
  static void Set(std::shared_ptr<T> object, const std::string& id = TypeName<T>()) {
    Registry()[id] =
        Entry{std::static_pointer_cast<void>(std::move(object)), &kTypeTag<T>, TypeName<T>()};
  }

  // Always calls the instantiator and registers its result, replacing any other.
  template <typename T, typename Instantiator>
  static std::shared_ptr<T> Instantiate(Instantiator&& instantiator,
                                        const std::string& id = TypeName<T>()) {
    std::shared_ptr<T> made = Build<T>(std::forward<Instantiator>(instantiator), id);
    Set<T>(made, id);
    return made;
  }

  // For tests only: forgets every object, so the next request builds afresh. The app never
  // calls it.
  static void Clear() { Registry().clear(); }

 private:
  struct Entry {
    std::shared_ptr<void> object;
    const void* tag;
    std::string typeName;
  };

  // One address per type, without needing run-time type information.
  template <typename T>
  static constexpr char kTypeTag = 0;

  static std::map<std::string, Entry>& Registry() {
    static auto* registry = new std::map<std::string, Entry>();
    return *registry;
  }

  static std::set<std::string>& UnderConstruction() {
    static auto* ids = new std::set<std::string>();
    return *ids;
  }

  template <typename T, typename Instantiator>
  static std::shared_ptr<T> Build(Instantiator&& instantiator, const std::string& id) {
    if (!UnderConstruction().insert(id).second) {
      throw std::logic_error("\"" + id + "\" was requested again while it was being built");
    }
    struct Done {
      const std::string& id;
      ~Done() { UnderConstruction().erase(id); }
    } done{id};
    std::shared_ptr<T> made = std::forward<Instantiator>(instantiator)();
    if (!made) throw std::logic_error("the instantiator of \"" + id + "\" returned nothing");
    return made;
  }
};

}  // namespace Application::Core::Infra::Providers
