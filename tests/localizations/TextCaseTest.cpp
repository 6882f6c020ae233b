/*
 * Checks that TextCase changes ASCII and accented Latin letters but leaves ÿ, signs and Cyrillic
 * letters alone.
 */
#include <gtest/gtest.h>

#include "libs/localizations/TextCase.h"

namespace Morvane::Localizations {
namespace {

TEST(TextCase, ChangesAsciiAndLatin1LettersAndKeepsEverythingElse) {
  EXPECT_EQ(TextCase::Upper("Español, pingüino ÿ ÷ 3"), "ESPAÑOL, PINGÜINO ÿ ÷ 3");
  EXPECT_EQ(TextCase::Lower("ÁRBOL Ñ × Pусский"), "árbol ñ × pусский");
}

}  // namespace
}  // namespace Morvane::Localizations
