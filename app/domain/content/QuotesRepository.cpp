/*
 * Builds the quote catalogue on first use and serves both lookups from it. The builder counts up
 * from 1, makes each number an id and asks TagsOf for the matching tags, which come from the table
 * by position. TagsOf resolves tag ids through BuiltInTag, so quotes share the tag objects of the
 * common list. The catalogue shuffles the quotes only after that, so each keeps its own tags.
 */
#include "app/domain/content/QuotesRepository.h"

#include <string>

#include "app/domain/content/Catalogue.h"
#include "app/domain/tags/Tags.h"

namespace Application::Core::Domain::Content {
namespace {

// The feelings and concerns of the first 38 quotes; every later quote speaks to emptiness.
constexpr const char* kTags[][9] = {
    /* 1 */ {"feeling_frustrated", "feeling_insecure", "feeling_devalued", "concern_work",
             "concern_study"},
    /* 2 */ {"concern_work", "concern_study", "concern_future"},
    /* 3 */ {"feeling_frustrated", "feeling_tired"},
    /* 4 */ {"feeling_insecure", "feeling_devalued"},
    /* 5 */ {"feeling_disappointed", "feeling_alone", "concern_love"},
    /* 6 */ {"concern_work", "concern_study", "concern_future"},
    /* 7 */ {"feeling_anxiety", "feeling_empty", "concern_financial", "concern_time"},
    /* 8 */ {"feeling_anxiety", "feeling_scared", "concern_past"},
    /* 9 */
    {"feeling_anxiety", "feeling_disappointed", "feeling_angry", "feeling_sad", "feeling_guilty",
     "concern_love", "concern_past", "concern_future"},
    /* 10 */ {"feeling_anxiety", "feeling_scared", "feeling_insecure"},
    /* 11 */ {"feeling_anxiety", "concern_future"},
    /* 12 */ {"feeling_anxiety", "feeling_scared", "feeling_concern", "concern_future"},
    /* 13 */ {"feeling_anxiety", "feeling_concern"},
    /* 14 */ {"feeling_insecure", "feeling_devalued"},
    /* 15 */ {"feeling_disappointed", "feeling_upset"},
    /* 16 */ {"feeling_alone", "concern_love"},
    /* 17 */ {"feeling_frustrated", "feeling_disappointed", "feeling_angry", "feeling_upset"},
    /* 18 */ {"feeling_sad"},
    /* 19 */ {"concern_work", "concern_study"},
    /* 20 */ {"feeling_guilty"},
    /* 21 */ {"feeling_guilty", "concern_past"},
    /* 22 */ {"feeling_tired"},
    /* 23 */ {"feeling_disappointed", "concern_love", "concern_past"},
    /* 24 */ {"feeling_scared"},
    /* 25 */ {"concern_work", "concern_future"},
    /* 26 */ {"feeling_bored"},
    /* 27 */ {"feeling_bored"},
    /* 28 */ {"feeling_confused"},
    /* 29 */ {"feeling_confused"},
    /* 30 */ {"feeling_confused"},
    /* 31 */ {"feeling_stressed", "concern_time"},
    /* 32 */ {"feeling_stressed", "concern_time"},
    /* 33 */ {"concern_future"},
    /* 34 */ {"concern_friends", "concern_family"},
    /* 35 */ {"feeling_empty", "concern_financial", "concern_friends", "concern_family"},
    /* 36 */ {"feeling_empty"},
    /* 37 */ {"feeling_empty", "concern_work"},
    /* 38 */ {"feeling_empty"},
};
// Quotes beyond the table need no row, so raising this count adds quotes tagged with emptiness;
// each new id also needs its title phrase.
constexpr int kQuoteCount = 99;

// Scans the common tag list and returns the shared object itself, so a quote's tag is the same
// instance the list holds.
Tags::TagPtr BuiltInTag(std::string_view id) {
  for (const Tags::TagPtr& tag : Tags::Tags::Get().All()) {
    if (tag->GetId() == id) return tag;
  }
  // Every id above names a built-in tag; a tag of its own keeps a mistyped one harmless.
  return std::make_shared<const Tags::Tag>(std::string(id));
}

// Numbers start at 1, as the ids do; 0 would read before the table.
std::vector<Tags::TagPtr> TagsOf(int number) {
  std::vector<Tags::TagPtr> tags;
  // Quote 38 still reads the last row, at index 37, while quote 39 is the first to take this
  // branch.
  if (number > static_cast<int>(std::size(kTags))) {
    tags.push_back(BuiltInTag("feeling_empty"));
    return tags;
  }
  for (const char* id : kTags[number - 1]) {
    // Rows are padded with null up to nine places. Quote 3 names two tags, so its other seven
    // places are skipped here.
    if (id != nullptr) tags.push_back(BuiltInTag(id));
  }
  return tags;
}

const Catalogue<Quote>& Quotes() {
  // The static initializer runs once, on the first call, and the catalogue is never deleted, so
  // returned references last until the process ends.
  static const auto* catalogue = [] {
    std::vector<std::shared_ptr<const Quote>> quotes;
    quotes.reserve(kQuoteCount);
    for (int number = 1; number <= kQuoteCount; ++number) {
      quotes.push_back(std::make_shared<const Quote>(std::to_string(number), TagsOf(number)));
    }
    return new Catalogue<Quote>(std::move(quotes));
  }();
  return *catalogue;
}

}  // namespace

const std::vector<QuotesRepository::QuotePtr>& QuotesRepository::GetAll() { return Quotes().All(); }

std::optional<QuotesRepository::QuotePtr> QuotesRepository::GetQuote(std::string_view id) {
  return Quotes().Find(id);
}

}  // namespace Application::Core::Domain::Content
