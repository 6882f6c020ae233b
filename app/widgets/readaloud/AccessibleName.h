#pragma once

#include <string>

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::ReadAloud {

// The name a person hears for a control or picture, in their language: the text it shows (the
// first label on it or below it); for a control that shows only an icon, the name of what the
// icon stands for. Empty when nothing names it.
class AccessibleName {
 public:
  static std::string Of(const Engine::Node& node);
  // The phrase key of the name of an icon ("pictures/back.svg" is "back"); empty when unknown.
  static std::string KeyOfPicture(const std::string& picture);
};

}  // namespace Application::Core::View::Widgets::ReadAloud
