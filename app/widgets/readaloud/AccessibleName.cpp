/*
 * Finds a spoken name for a control by searching its node tree. Text wins: the first non-empty
 * label in an active branch is used as it is. Failing that, the source of the first image is
 * looked up in a table of phrase keys, and the key is translated.
 */
#include "app/widgets/readaloud/AccessibleName.h"

#include <map>

#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::ReadAloud {

namespace {

// Depth first, with a node's own label before those of its children. An inactive node hides its
// whole subtree, and empty labels are passed over so that a later one can still name the control.
const Engine::Label* FirstLabel(const Engine::Node& node) {
  if (!node.ActiveSelf()) return nullptr;
  if (const auto* label = node.GetComponent<Engine::Label>(); label && !label->Text().empty())
    return label;
  for (const auto& child : node.Children()) {
    if (const Engine::Label* label = FirstLabel(*child)) return label;
  }
  return nullptr;
}

const Engine::Image* FirstImage(const Engine::Node& node) {
  if (const auto* image = node.GetComponent<Engine::Image>()) return image;
  for (const auto& child : node.Children()) {
    if (const Engine::Image* image = FirstImage(*child)) return image;
  }
  return nullptr;
}

}  // namespace

// The path must match exactly; an unlisted picture gives an empty key, which Of turns into an
// empty name.
std::string AccessibleName::KeyOfPicture(const std::string& picture) {
  // The icons that stand alone on a control, each with the phrase that says what it does.
  static const std::map<std::string, std::string> keys = {
      {"pictures/back.svg", "back"},
      {"pictures/close.svg", "close"},
      {"pictures/add.svg", "add"},
      {"pictures/home.svg", "dock_home"},
      {"pictures/read_aloud.svg", "read_aloud"},
      {"pictures/pause.svg", "read_aloud_stop"},
      {"pictures/share.svg", "settings_share"},
      {"pictures/language.svg", "settings_language"},
      {"pictures/heart.svg", "help_title"},
  };
  auto it = keys.find(picture);
  return it == keys.end() ? std::string() : it->second;
}

std::string AccessibleName::Of(const Engine::Node& node) {
  if (const Engine::Label* label = FirstLabel(node)) return label->Text();
  if (const Engine::Image* image = FirstImage(node)) {
    const std::string key = KeyOfPicture(image->Source());
    if (!key.empty()) return Morvane::Localizations::LocalizationService::GetText(key);
  }
  return {};
}

}  // namespace Application::Core::View::Widgets::ReadAloud
