#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Morvane::Localizations {

// Fills the placeholders of a phrase: "{0}", "{1}", ... stand for the arguments in order, "{0,5}"
// pads the value to 5 characters on the left (negative: on the right), and a literal brace is
// written doubled ("{{" and "}}"). Arguments arrive as text, so a format string after a colon
// ("{0:D2}") has nothing left to act on and is ignored.
class CompositeFormat {
 public:
  struct Result {
    std::string text;
    // Empty when the pattern was well formed and every placeholder had an argument.
    std::string error;
  };

  // A malformed pattern (a lone brace, a placeholder that is not a number) gives the pattern
  // unchanged; a placeholder without an argument stays as written. Either way `error` says why,
  // so that the caller can report the faulty phrase.
  static Result Format(std::string_view pattern, const std::vector<std::string>& arguments);
};

}  // namespace Morvane::Localizations
