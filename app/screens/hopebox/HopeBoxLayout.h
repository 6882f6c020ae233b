#pragma once

#include <cstddef>

#include "app/widgets/readaloud/ReadAloudButton.h"
#include "platform/engine/Button.h"
#include "platform/engine/Image.h"
#include "platform/engine/Label.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::HopeBox {

// The parts of the hope box screen: the tile template of the grid and the full-screen view of
// one item, built here so the view only wires them.
class HopeBoxLayout {
 public:
  static constexpr int kColumns = 3;

  struct Tile {
    Engine::Node* node = nullptr;
    Engine::Button* button = nullptr;
    // The picture's small copy; empty for sounds and messages.
    Engine::Image* picture = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Label* caption = nullptr;
  };
  struct ItemView {
    Engine::Node* root = nullptr;
    Engine::Image* picture = nullptr;
    Engine::Label* message = nullptr;
    // The scrolling area the message sits in, and the group that centres a short one.
    Engine::Node* messageScroll = nullptr;
    Engine::VerticalLayoutGroup* messageLayout = nullptr;
    Engine::Node* sound = nullptr;
    Engine::Label* soundCaption = nullptr;
    Engine::Label* soundNote = nullptr;
    Engine::Button* playButton = nullptr;
    Engine::Image* playIcon = nullptr;
    Engine::Button* closeButton = nullptr;
    Engine::Button* deleteButton = nullptr;
    // Reads the open message aloud; shown with messages only.
    Widgets::ReadAloud::ReadAloudButton* readAloud = nullptr;
  };

  // Tile "item_<index>" at the end of the grid `items`.
  static Tile BuildTile(Engine::Node& items, size_t index);
  // The hidden full-screen view, over the whole of `view`.
  static ItemView BuildItemView(Engine::Node& view);
};

}  // namespace Application::Core::View::Screens::HopeBox
