#pragma once

#include <optional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Element.h"

namespace Engine {

// A picture (SVG or PNG) filling the node's rectangle. The source is a resource path
// ("pictures/home.svg") or an absolute path. A tint paints the picture's shape in one colour,
// which is how one icon set serves every background. Rasters are cached per drawn pixel size.
// A missing or unreadable picture draws a visible placeholder and is logged once.
class Image : public Element {
 public:
  Image() = default;
  explicit Image(std::string source, std::optional<Color> tint = std::nullopt)
      : source_(std::move(source)), tint_(tint) {}

  const std::string& Source() const { return source_; }
  void SetSource(std::string source);
  const std::optional<Color>& Tint() const { return tint_; }
  void SetTint(std::optional<Color> tint);
  // Draws an untinted picture in greys of its own luminosity (a locked or spent item).
  void SetGrayscale(bool grayscale);
  bool Grayscale() const { return grayscale_; }
  // Fit inside the rectangle keeping the picture's shape (on by default), or stretch to fill.
  void SetPreserveAspect(bool preserve);
  // The picture's own size, for layouts that size a node to its picture.
  Vec2 NaturalSize() const;

  void Draw(Painter& painter) override;

 private:
  std::string source_;
  std::optional<Color> tint_;
  bool preserveAspect_ = true;
  bool grayscale_ = false;
};

}  // namespace Engine
