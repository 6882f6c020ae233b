#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "libs/localizations/LocalizableText.h"
#include "libs/localizations/ui/TextFormat.h"
#include "platform/engine/Component.h"

namespace Morvane::Localizations {

// Keeps the Label on its node showing the text of `key` in the current language. It sets the
// text when it is created and again whenever the language changes while it is shown; a label
// that was hidden during a change catches up when it is shown again.
//
//   title.AddComponent<Engine::Label>("", Theme::Title);
//   title.AddComponent<Localizable>("welcome_title");
class Localizable : public Engine::Component, public LocalizableText {
 public:
  Localizable() = default;
  explicit Localizable(std::string key, TextFormat format = TextFormat::None)
      : key(std::move(key)), format(format) {}
  ~Localizable() override;

  // Layout-set fields.
  std::string key;
  TextFormat format = TextFormat::None;

  void Refresh() override;
  bool IsActiveText() const override;

  static std::string Localize(std::string_view key);
  std::string Format(const std::string& text) const;

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnDestroy() override;

 private:
  std::uint64_t shownVersion_ = 0;
};

}  // namespace Morvane::Localizations
