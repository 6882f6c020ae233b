#pragma once

#include <iterator>
#include <utility>

#include "core/reactivex/Maybe.h"

namespace Morvane::Reactivex {

// First, last, single and lookup over sequences and maps, answering with a Maybe instead of
// throwing or handing back an end iterator.
//
//   Maybe<Track> newest = MaybeEx::Last(tracks);
//   Maybe<Tag> feeling = MaybeEx::First(tags, [](const Tag& t) { return t.IsFeeling(); });
//   Maybe<std::string> name = MaybeEx::Lookup(namesById, id);
class MaybeEx {
 public:
  template <class Range,
            class Element = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
  static Maybe<Element> First(const Range& range) {
    for (const auto& item : range) return item;
    return {};
  }

  template <class Range, class Pred,
            class Element = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
  static Maybe<Element> First(const Range& range, Pred pred) {
    for (const auto& item : range)
      if (pred(item)) return item;
    return {};
  }

  template <class Range,
            class Element = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
  static Maybe<Element> Last(const Range& range) {
    return Last(range, [](const Element&) { return true; });
  }

  template <class Range, class Pred,
            class Element = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
  static Maybe<Element> Last(const Range& range, Pred pred) {
    Maybe<Element> found;
    for (const auto& item : range)
      if (pred(item)) found = item;
    return found;
  }

  // The only element (matching pred); nothing when there is none or more than one, because a
  // second match means the caller's assumption failed and no answer is safer than a guess.
  template <class Range,
            class Element = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
  static Maybe<Element> Single(const Range& range) {
    return Single(range, [](const Element&) { return true; });
  }

  template <class Range, class Pred,
            class Element = std::decay_t<decltype(*std::begin(std::declval<Range&>()))>>
  static Maybe<Element> Single(const Range& range, Pred pred) {
    Maybe<Element> found;
    int matches = 0;
    for (const auto& item : range) {
      if (!pred(item)) continue;
      if (++matches > 1) return {};
      found = item;
    }
    return found;
  }

  template <class Map, class Key>
  static Maybe<typename Map::mapped_type> Lookup(const Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) return {};
    return it->second;
  }
};

}  // namespace Morvane::Reactivex
