#pragma once

namespace Morvane::Localizations {

// A label that keeps itself in the current language. LocalizationService relabels the ones that
// are shown when the language changes; the screen component that implements this lives with the
// engine, so the service itself stays free of drawing code.
class LocalizableText {
 public:
  virtual ~LocalizableText() = default;

  // Whether the label is on an active element of an open screen.
  virtual bool IsActiveText() const = 0;
  // Looks the key up again and sets the label's text.
  virtual void Refresh() = 0;
};

}  // namespace Morvane::Localizations
