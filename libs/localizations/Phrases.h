#pragma once

#include <utility>
#include <vector>

#include "libs/localizations/Phrase.h"

namespace Morvane::Localizations {

// The phrase table in file order. Duplicate keys are kept: lookups take the first.
class Phrases {
 public:
  Phrases() = default;
  explicit Phrases(std::vector<Phrase> list) : list_(std::move(list)) {}

  const std::vector<Phrase>& GetList() const { return list_; }
  std::vector<Phrase>& GetList() { return list_; }
  void SetList(std::vector<Phrase> list) { list_ = std::move(list); }

 private:
  std::vector<Phrase> list_;
};

}  // namespace Morvane::Localizations
