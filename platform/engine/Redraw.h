#pragma once

#include <vector>

#include "platform/engine/Geometry.h"

namespace Engine {

class Node;

// The process-wide "something visible changed" record. Setters of nodes and elements raise it;
// the frame loop draws only when something is recorded, so an idle frame costs almost nothing.
//
// A request normally means "draw the whole frame". Moving, scaling, turning or fading a small
// subtree records only where it was and where it is now. Code that knows its change stays inside
// one node's rectangle (a ticking number in a fixed box) can say so with a Confined scope: requests
// made inside it record only that rectangle, and the next frame draws and presents only there.
// A whole-frame request made anywhere outside such a scope wins over every area.
class Redraw {
 public:
  static void Request() {
    ++generation_;
    if (confinedDepth_ > 0) {
      areas_.push_back(confinedArea_);
    } else {
      pending_ = true;
    }
  }
  // Records that only pixels inside `canvasArea` (plus the renderer's overhang) changed.
  static void RequestArea(const Rect& canvasArea) {
    ++generation_;
    if (confinedDepth_ > 0) {
      areas_.push_back(confinedArea_);
    } else {
      areas_.push_back(canvasArea);
    }
  }
  static bool Pending() { return pending_ || !areas_.empty(); }
  // True when the whole frame must be drawn, false when only Areas() changed.
  static bool WholePending() { return pending_; }
  // The changed rectangles in canvas units, when only parts changed.
  static const std::vector<Rect>& Areas() { return areas_; }
  // Counts every request ever made: while it stays the same, nothing visible has changed, so
  // work derived from what is visible (a layout) still holds.
  static unsigned long Generation() { return generation_; }
  static void Clear() {
    pending_ = false;
    areas_.clear();
  }

  // While one lives, changes count as changes inside `node`'s rectangle only (as it stands now,
  // in canvas units). Use it only where every pixel the change touches lies within that
  // rectangle plus the renderer's overhang; moving or resizing a node is never confined.
  class Confined {
   public:
    explicit Confined(const Node& node);
    ~Confined();
    Confined(const Confined&) = delete;
    Confined& operator=(const Confined&) = delete;

   private:
    Rect outer_;
    int outerDepth_;
  };

 private:
  static inline bool pending_ = true;
  static inline unsigned long generation_ = 1;
  static inline std::vector<Rect> areas_;
  static inline int confinedDepth_ = 0;
  static inline Rect confinedArea_;
};

}  // namespace Engine
