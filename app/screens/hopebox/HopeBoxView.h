#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/domain/hopebox/HopeBox.h"
#include "app/screens/hopebox/HopeBoxLayout.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioPlayer.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Screens::Tags {
class InputDialogView;
}

namespace Application::Core::View::Screens::HopeBox {

// The hope box: a calm grid of the person's own pictures, sounds and messages, with ways to add
// each kind and "Show me something", which opens one at random. A tap opens an item full
// screen: a picture fitted to the screen, a sound playing with a pause button, a message in
// large type, each with a way to close it and to remove it.
//
// Pictures are chosen with the desktop's file chooser, or by a typed path where none runs.
// Their small copies for the grid are made once, on a worker thread, and decoded off the frame
// loop too, so the screen opens at once however full the box is; a tile shows its picture as
// soon as it is ready.
class HopeBoxView : public Engine::Component {
 public:
  using Box = Domain::HopeBox::HopeBox;
  using Item = Domain::HopeBox::HopeItem;

  // Layout fields.
  Engine::Button* addPictureButton = nullptr;
  Engine::Button* addSoundButton = nullptr;
  Engine::Button* addMessageButton = nullptr;
  Engine::Button* recordButton = nullptr;
  Engine::Label* recordText = nullptr;
  Engine::Button* randomButton = nullptr;
  Engine::Node* notice = nullptr;
  Engine::Label* noticeText = nullptr;
  Engine::Node* emptyText = nullptr;
  Engine::Node* items = nullptr;
  HopeBoxLayout::ItemView itemView;
  std::function<Tags::InputDialogView&(Engine::Node& parent)> dialogTemplate;

  // Collaborators (the scene sets the app's; tests may set stand-ins).
  std::shared_ptr<Box> box;
  std::function<int64_t()> now;
  std::function<size_t(size_t count)> pick;
  std::function<void()> back;

  // The item open full screen, or nothing.
  std::optional<size_t> OpenIndex() const { return open_; }
  void OpenItem(size_t index);
  void CloseItem();
  // Brings in a chosen file as `kind` (HopeItem::kPicture or kSound), saying what went wrong.
  void Import(const std::string& kind, const std::filesystem::path& path);
  // The message key for a failed addition.
  static const char* ProblemKey(Box::Problem problem);

 protected:
  void OnShow() override;
  void Update(float deltaTime) override;
  void OnHide() override;

 private:
  void BuildTiles();
  void LoadThumbnails();
  void Choose(const std::string& kind);
  void AskForPath(const std::string& kind);
  void AskForMessage();
  void ToggleRecording();
  void ShowNotice(const std::string& text);
  void HideNotice();
  void AskToDelete(size_t index);
  void PlaySound(const Item& item);
  void TogglePause();
  void ShowMessage(const std::string& text);
  // The picture shown for `item` full screen, or in its tile.
  std::string ScreenSource(const Item& item) const;

  std::vector<Item> items_;
  std::vector<HopeBoxLayout::Tile> tiles_;
  std::optional<size_t> open_;
  std::shared_ptr<Engine::AudioPlayer> player_;
  bool paused_ = false;
  // Async work reports back only while this lives.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace Application::Core::View::Screens::HopeBox
