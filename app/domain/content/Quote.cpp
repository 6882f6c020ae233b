/*
 * Builds a quote from its id and tags, and fetches its text by phrase key each time it is asked
 * for.
 */
#include "app/domain/content/Quote.h"

#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Domain::Content {

Quote::Quote(std::string id, std::vector<Tags::TagPtr> tags)
    : id_(std::move(id)), tags_(std::move(tags)) {}

std::string Quote::GetTitle() const {
  return Morvane::Localizations::LocalizationService::GetText("quote_" + id_ + "_title");
}

}  // namespace Application::Core::Domain::Content
