#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/accessibility/AccessibleItem.h"

typedef struct _AtkObject AtkObject;

namespace Platform::Accessibility {

// The ATK objects a screen reader reaches through the desktop's accessibility bridge: the
// application (the root ATK hands out, named after the app, toolkit "Tidewell"), one frame
// named after the screen on show, and below the frame one object per item of the screen, with
// its role, name, states, extents and, for labels and text fields, its text.
//
// Show() brings the objects up to date with a reading of the screen and announces through ATK's
// signals what changed: children added and removed, names, states, and the focus moving from
// one control to the next. An item keeps its object while its node stays, so a screen reader's
// reference stays good. The objects hold copies; nothing here reaches into the live node tree.
//
// No bus here: the bridge hands these objects to the desktop, and tests read them directly.
// One tree at a time is the process's ATK root.
class AtkTree {
 public:
  explicit AtkTree(const std::string& applicationName);
  ~AtkTree();
  AtkTree(const AtkTree&) = delete;
  AtkTree& operator=(const AtkTree&) = delete;

  AtkObject* Application() const { return application_; }
  AtkObject* Frame() const { return frame_; }
  void Show(const AccessibleScreen& screen);
  // Tells that the window came forward, as a new screen does, so its title is read.
  void AnnounceWindow();
  // Where the window's top-left corner lies on the desktop, for extents in screen coordinates;
  // (0, 0) until set.
  void SetWindowOrigin(std::function<PixelExtents()> origin) { origin_ = std::move(origin); }
  PixelExtents WindowOrigin() const { return origin_ ? origin_() : PixelExtents{}; }
  // What a screen reader's "click" on a button or switch does with the item's key; whether the
  // press was taken. Nothing until set.
  void SetPresser(std::function<bool(const void* key)> presser) { presser_ = std::move(presser); }
  bool Press(const void* key) const;

  static AtkTree* Current();

 private:
  AtkObject* ObjectFor(const AccessibleItem& item);

  AtkObject* application_ = nullptr;
  AtkObject* frame_ = nullptr;
  std::map<const void*, AtkObject*> objects_;
  AtkObject* focused_ = nullptr;
  std::function<PixelExtents()> origin_;
  std::function<bool(const void*)> presser_;
};

}  // namespace Platform::Accessibility
