#pragma once

namespace Engine {

// The process-wide "something visible changed" flag. Setters of nodes and elements raise it; the
// frame loop draws only when it is up, so an idle frame costs almost nothing.
class Redraw {
 public:
  static void Request() { pending_ = true; }
  static bool Pending() { return pending_; }
  static void Clear() { pending_ = false; }

 private:
  static inline bool pending_ = true;
};

}  // namespace Engine
