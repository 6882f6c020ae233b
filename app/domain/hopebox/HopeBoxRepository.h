#pragma once

#include <optional>
#include <vector>

#include "app/domain/hopebox/HopeItem.h"

namespace Application::Core::Domain::HopeBox {

// The hope box's list under "hope_box": a compact JSON array in the order the items were added,
// each {"kind":...,"file":...,"caption":...,"date":...}. A document that cannot be read is kept
// aside (StoredDocument) and reads as an empty list; the copied files stay where they are.
class HopeBoxRepository {
 public:
  static constexpr const char* StorageKey = "hope_box";

  std::vector<HopeItem> GetAll() const;
  // Nothing when the stored document could not be read.
  std::optional<std::vector<HopeItem>> TryGetAll() const;
  bool SaveAll(const std::vector<HopeItem>& items) const;
};

}  // namespace Application::Core::Domain::HopeBox
