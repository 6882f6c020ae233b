#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/domain/content/Quote.h"

namespace Application::Core::Domain::Content {

// The 99 built-in quotes ("1" to "99"), shuffled once per run when first used.
class QuotesRepository {
 public:
  using QuotePtr = std::shared_ptr<const Quote>;

  static const std::vector<QuotePtr>& GetAll();
  // Ordinal comparison of the id; nothing for an id that is not in the catalogue.
  static std::optional<QuotePtr> GetQuote(std::string_view id);
};

}  // namespace Application::Core::Domain::Content
