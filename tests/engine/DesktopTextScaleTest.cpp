/*
 * Checks how a desktop's text scale is worked out from environment values, X resource text and the
 * window's pixel ratio. The first table covers finding the dpi in the resource text, the second
 * combining it with the other sources. An empty optional means that the sources gave no usable
 * answer, which differs from a scale of 1.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/DesktopTextScale.h"

namespace Engine {
namespace {

using Sources = DesktopTextScale::Sources;

TEST(DesktopTextScale, XftDpiIsReadFromResourceTextAsXrdbWritesIt) {
  struct Case {
    const char* resources;
    std::optional<float> dpi;
  };
  // The name must match in full, with spaces allowed around name and value. An unusable value
  // yields nothing but does not erase an earlier good one: 144 followed by "large" stays 144.
  const Case cases[] = {
      {"Xft.dpi:\t144\n", 144},
      {"*customization:\t-color\nXft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\n", 120},
      {"  Xft.dpi :  192  \r\n", 192},
      {"Xft.dpi:\t96.5", 96.5f},
      {"Xft.dpi:\t96\nXft.dpi:\t144\n", 144},  // the last one given wins
      {"Xft.dpi:\t144\nXft.dpi:\tlarge\n", 144},
      {"", std::nullopt},
      {"Xft.antialias:\t1\n", std::nullopt},
      {"Xft.dpi:\t\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t-96\n", std::nullopt},
      {"Xft.dpi:\t144px\n", std::nullopt},
      {"Xft.dpi:\tnan\n", std::nullopt},
      {"Xft.dpi\t144\n", std::nullopt},         // no colon
      {"MyApp.Xft.dpi:\t144\n", std::nullopt},  // another program's resource
      {"Xft.dpiExtra:\t144\n", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DesktopTextScale::XftDpi(c.resources), c.dpi) << '"' << c.resources << '"';
  }
}

TEST(DesktopTextScale, CombinesTheDesktopsSourcesAndDividesOutHighDensity) {
  struct Case {
    const char* what;
    Sources sources;
    std::optional<float> scale;
  };
  // The four source fields are, in order, GDK_DPI_SCALE, GDK_SCALE, the resource text and the
  // pixel ratio. Dpi counts relative to 96, so 1.25 with 120 dpi gives 1.25 * 120 / 96 = 1.5625. A
  // whole GDK_SCALE, or failing that the pixel ratio, divides the dpi part: 192 / 96 / 2 = 1. A
  // ratio of 0.5 divides nothing, so 144 dpi stays 1.5 instead of becoming 3.
  const Case cases[] = {
      {"nothing said", {}, std::nullopt},
      {"only a high-density window", {std::nullopt, "2", std::nullopt, 2}, std::nullopt},
      {"GDK_DPI_SCALE alone", {"1.25", std::nullopt, std::nullopt, 1}, 1.25f},
      {"GDK_DPI_SCALE unreadable", {"big", std::nullopt, std::nullopt, 1}, std::nullopt},
      {"GDK_DPI_SCALE empty", {"", std::nullopt, std::nullopt, 1}, std::nullopt},
      {"usual dpi", {std::nullopt, std::nullopt, "Xft.dpi:\t96\n", 1}, 1.0f},
      {"Xft.dpi 144", {std::nullopt, std::nullopt, "Xft.dpi:\t144\n", 1}, 1.5f},
      {"Xft.dpi 120", {std::nullopt, std::nullopt, "Xft.dpi:\t120\n", 1}, 1.25f},
      {"both multiply", {"1.25", std::nullopt, "Xft.dpi:\t120\n", 1}, 1.5625f},
      {"GDK_SCALE 2 halves a doubled dpi", {std::nullopt, "2", "Xft.dpi:\t192\n", 1}, 1.0f},
      {"pixel ratio 2 halves it too", {std::nullopt, std::nullopt, "Xft.dpi:\t192\n", 2}, 1.0f},
      {"GDK_SCALE wins over the ratio", {std::nullopt, "1", "Xft.dpi:\t144\n", 2}, 1.5f},
      {"a fractional GDK_SCALE is not GTK's", {std::nullopt, "1.5", "Xft.dpi:\t144\n", 1}, 1.5f},
      {"GDK_SCALE alone says nothing of text",
       {std::nullopt, "2", "Xft.antialias:\t1\n", 1},
       std::nullopt},
      {"a ratio below one is not a density",
       {std::nullopt, std::nullopt, "Xft.dpi:\t144\n", 0.5f},
       1.5f},
  };
  for (const Case& c : cases) {
    const std::optional<float> scale = DesktopTextScale::From(c.sources);
    // Stops the test on a mismatch, so that the expected value is not dereferenced below when it
    // is empty.
    ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.what;
    if (scale) {
      EXPECT_FLOAT_EQ(*scale, *c.scale) << c.what;
    }
  }
}

}  // namespace
}  // namespace Engine
