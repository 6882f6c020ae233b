/*
 * Runs the hope box screen: shows the stored items as tiles, adds new ones and opens one at a time
 * over the page. items_ is a copy of the box's list, tiles_ matches it by index, and open_ holds
 * the index of the open item; BuildTiles renews the first two together. Making thumbnails, making
 * screen copies and decoding sounds run on detached threads, which touch no view state and post
 * their results to the main thread. There alive_ tells whether the view still exists, and open_
 * whether the item is still the one on screen.
 */
#include "app/screens/hopebox/HopeBoxView.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "app/screens/tags/InputDialogView.h"
#include "app/screens/track/DateWords.h"
#include "core/log/Log.h"
#include "core/reactivex/MainThread.h"
#include "core/time/DateTime.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/navigation/NavigationService.h"
#include "platform/engine/ImageCache.h"
#include "platform/engine/Node.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/widgets/LayoutGroup.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/media/FileChooser.h"
#include "platform/media/PictureFile.h"
#include "platform/media/SoundFile.h"
#include "platform/media/VoiceRecorder.h"

namespace Application::Core::View::Screens::HopeBox {
namespace {

using Domain::HopeBox::HopeItem;
using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::MainThread;
using Morvane::Reactivex::Unit;
namespace fs = std::filesystem;

const char* IconOf(const HopeItem& item) {
  if (item.kind == HopeItem::kSound) return "pictures/music.svg";
  if (item.kind == HopeItem::kVoice) return "pictures/microphone.svg";
  if (item.kind == HopeItem::kMessage) return "pictures/message.svg";
  return "pictures/picture.svg";
}

// Formats that AudioDevice loads straight from the file; PlaySound sends the others through
// SoundFile::DecodeToWav first.
bool EngineDecodes(const fs::path& file) {
  const std::string extension = file.extension().string();
  return extension == ".wav" || extension == ".ogg";
}

}  // namespace

const char* HopeBoxView::ProblemKey(Box::Problem problem) {
  switch (problem) {
    case Box::Problem::None: return "";
    case Box::Problem::Full: return "hope_box_error_full";
    case Box::Problem::Missing: return "hope_box_error_missing";
    case Box::Problem::NotAFile: return "hope_box_error_not_file";
    case Box::Problem::TooBig: return "hope_box_error_too_big";
    case Box::Problem::NotAPicture: return "hope_box_error_not_picture";
    case Box::Problem::PictureTooLarge: return "hope_box_error_picture_too_large";
    case Box::Problem::Damaged: return "hope_box_error_damaged";
    case Box::Problem::NotASound: return "hope_box_error_not_sound";
    case Box::Problem::NoSpace: return "hope_box_error_no_space";
    case Box::Problem::Failed: return "hope_box_error_failed";
  }
  // Reached only by a value outside the cases above, which then reads as a plain failure.
  return "hope_box_error_failed";
}

void HopeBoxView::OnShow() {
  // Stops at once on a half-wired scene. recordText, noticeText and emptyText are not in this test
  // because they are optional and are checked where they are used.
  if (!addPictureButton || !addSoundButton || !addMessageButton || !recordButton || !randomButton ||
      !items || !itemView.root || !itemView.messageScroll || !itemView.messageLayout || !box)
    throw std::logic_error("HopeBoxView is missing a layout field");
  // Update handles the back press itself, so that one press can close an open item and the next
  // one leave the screen.
  Morvane::Navigation::NavigationService::DisableBack();
  box->RemoveLeftovers();
  OwnWhileShown(addPictureButton->OnClick().Subscribe([this] { Choose(HopeItem::kPicture); }));
  OwnWhileShown(addSoundButton->OnClick().Subscribe([this] { Choose(HopeItem::kSound); }));
  OwnWhileShown(addMessageButton->OnClick().Subscribe([this] { AskForMessage(); }));
  OwnWhileShown(recordButton->OnClick().Subscribe([this] { ToggleRecording(); }));
  OwnWhileShown(randomButton->OnClick().Subscribe([this] {
    if (items_.empty()) return;
    // The remainder keeps the pick inside the list: a picker that answers 7 for 5 items opens
    // index 2. With no picker the first item opens.
    OpenItem(pick ? pick(items_.size()) % items_.size() : 0);
  }));
  OwnWhileShown(itemView.closeButton->OnClick().Subscribe([this] { CloseItem(); }));
  OwnWhileShown(itemView.deleteButton->OnClick().Subscribe([this] {
    if (open_) AskToDelete(*open_);
  }));
  OwnWhileShown(itemView.playButton->OnClick().Subscribe([this] { TogglePause(); }));
  HideNotice();
  itemView.root->SetActive(false);
  BuildTiles();
}

void HopeBoxView::BuildTiles() {
  items_ = box->Items();
  // The pointers are gathered first, so that destroying nodes cannot disturb the child list while
  // it is being walked.
  std::vector<Engine::Node*> old;
  for (const auto& child : items->Children()) old.push_back(child.get());
  for (Engine::Node* child : old) {
    child->SetActive(false);
    child->Destroy();
  }
  tiles_.clear();
  for (size_t i = 0; i < items_.size(); ++i) {
    const HopeItem& item = items_[i];
    HopeBoxLayout::Tile tile = HopeBoxLayout::BuildTile(*items, i);
    const bool picture = item.kind == HopeItem::kPicture;
    tile.icon->SetSource(IconOf(item));
    // A picture shows its icon only until its small copy is ready.
    tile.caption->GetNode().SetActive(!picture);
    tile.caption->SetText(item.caption);
    // The captured index stays valid because a new items_ comes with new tiles.
    OwnWhileShown(tile.button->OnClick().Subscribe([this, i] { OpenItem(i); }));
    tiles_.push_back(tile);
  }
  if (emptyText) emptyText->SetActive(items_.empty());
  // Nothing to show yet: the empty words say how to begin instead.
  randomButton->GetNode().SetActive(!items_.empty());
  if (auto* group = items->GetComponent<Engine::LayoutGroup>()) group->Arrange();
  LoadThumbnails();
}

void HopeBoxView::LoadThumbnails() {
  // Copied before the thread starts, because items_ belongs to the main thread and may be replaced
  // while the worker runs.
  std::vector<HopeItem> pictures;
  for (const HopeItem& item : items_) {
    if (item.kind == HopeItem::kPicture) pictures.push_back(item);
  }
  if (pictures.empty()) return;
  std::weak_ptr<int> alive = alive_;
  // The worker holds its own share of the box, so the box stays alive even if the view goes away
  // halfway through.
  std::shared_ptr<Box> box = this->box;
  // Made (once) and decoded on a worker; the tiles take them at the start of a later frame.
  std::thread([this, alive, box, pictures] {
    std::vector<std::string> ready;
    for (const HopeItem& item : pictures) {
      // A picture whose thumbnail can't be made is left out, and its tile keeps the icon.
      if (box->MakeThumbnail(item)) ready.push_back(box->ThumbnailOf(item).string());
    }
    MainThread::Post([this, alive, ready] {
      if (alive.expired()) return;
      Engine::ImageCache::Shared().Preload(ready, [this, alive] {
        if (alive.expired()) return;
        // Walks the present lists and not the captured pictures, since BuildTiles may have
        // replaced them meanwhile. The thumbnail path is worked out afresh for each picture, and
        // one with no file yet is skipped.
        for (size_t i = 0; i < items_.size() && i < tiles_.size(); ++i) {
          if (items_[i].kind != HopeItem::kPicture) continue;
          const std::string thumbnail = this->box->ThumbnailOf(items_[i]).string();
          if (!fs::exists(thumbnail)) continue;
          tiles_[i].picture->SetSource(thumbnail);
          tiles_[i].icon->GetNode().SetActive(false);
        }
      });
    });
  }).detach();
}

// Any kind but kPicture asks for a sound file. The answer has three cases: with no chooser
// available the path is typed, a chosen file is imported, and a chooser that returns no file
// changes nothing.
void HopeBoxView::Choose(const std::string& kind) {
  HideNotice();
  std::weak_ptr<int> alive = alive_;
  const Platform::FileChooser::Kind chooserKind = kind == HopeItem::kPicture
                                                      ? Platform::FileChooser::Kind::Picture
                                                      : Platform::FileChooser::Kind::Sound;
  Platform::FileChooser::Current().Choose(
      chooserKind, LocalizationService::GetText("hope_box_choose_title"),
      [this, alive, kind](const Platform::FileChooser::Result& result) {
        if (alive.expired()) return;
        if (!result.available) {
          AskForPath(kind);
        } else if (result.file) {
          Import(kind, *result.file);
        }
      });
}

void HopeBoxView::AskForPath(const std::string& kind) {
  if (!dialogTemplate) return;
  Tags::InputDialogView& dialog = dialogTemplate(GetNode());
  dialog.Show(LocalizationService::GetText("hope_box_choose_title"),
              LocalizationService::GetText("add"), LocalizationService::GetText("cancel"));
  dialog.SetHint(LocalizationService::GetText("hope_box_choose_message"));
  Own(dialog.OnNegative().Subscribe([&dialog](const Unit&) { dialog.Hide(); }));
  Own(dialog.OnPositive().Subscribe([this, &dialog, kind](const std::string& typed) {
    dialog.Hide();
    std::string path = typed;
    while (!path.empty() && (path.back() == ' ' || path.back() == '\n')) path.pop_back();
    while (!path.empty() && path.front() == ' ') path.erase(0, 1);
    if (path.starts_with("file://")) path.erase(0, 7);
    if (path.starts_with("~/")) {
      // substr(1) drops the tilde but keeps the slash: with HOME set to /home/me, ~/a.png becomes
      // /home/me/a.png. With no HOME the path stays as typed.
      if (const char* home = std::getenv("HOME")) path = std::string(home) + path.substr(1);
    }
    if (!path.empty()) Import(kind, path);
  }));
}

void HopeBoxView::Import(const std::string& kind, const fs::path& path) {
  const int64_t date = now ? now() : 0;
  // The file's name without its extension becomes the caption: /music/rain.mp3 gives rain. The
  // date is 0 when no clock is set.
  const Box::Problem problem = box->Add(kind, path, path.stem().string(), date);
  if (problem != Box::Problem::None) {
    Platform::Log::Info("hope box: " + path.string() + " was not added (" + ProblemKey(problem) +
                        ")");
    ShowNotice(LocalizationService::GetText(ProblemKey(problem)));
    return;
  }
  HideNotice();
  BuildTiles();
}

void HopeBoxView::AskForMessage() {
  HideNotice();
  if (!dialogTemplate) return;
  Tags::InputDialogView& dialog = dialogTemplate(GetNode());
  dialog.textInput->SetMultiLine(true);
  dialog.textInput->SetCharacterLimit(1000);
  dialog.Show(LocalizationService::GetText("hope_box_message_hint"),
              LocalizationService::GetText("save"), LocalizationService::GetText("cancel"));
  Own(dialog.OnNegative().Subscribe([&dialog](const Unit&) { dialog.Hide(); }));
  Own(dialog.OnPositive().Subscribe([this, &dialog](const std::string& text) {
    dialog.Hide();
    // Text made only of spaces, newlines and tabs is dropped without a notice; anything else is
    // passed on just as typed.
    if (text.find_first_not_of(" \n\t") == std::string::npos) return;
    const Box::Problem problem = box->AddMessage(text, now ? now() : 0);
    if (problem != Box::Problem::None) {
      ShowNotice(LocalizationService::GetText(ProblemKey(problem)));
      return;
    }
    BuildTiles();
  }));
}

// The recorder itself holds the on/off state, so one button serves both ways: a press while it
// runs stops and stores, and any other press tries to start.
void HopeBoxView::ToggleRecording() {
  Platform::VoiceRecorder& recorder = Platform::VoiceRecorder::Current();
  if (recorder.IsRecording()) {
    const std::vector<std::byte> wav = recorder.Stop();
    if (recordText) recordText->SetText(LocalizationService::GetText("hope_box_record"));
    // The recording notice goes first, so that an error from AddVoice below is left standing.
    HideNotice();
    if (wav.empty()) return;
    const int64_t date = now ? now() : 0;
    // A recording has no file name to take a caption from, so the day and month are used: one made
    // on the 15th gets 15 and the word for its month.
    const std::string caption = LocalizationService::GetText(
        "hope_box_voice_caption",
        std::to_string(Morvane::Utils::FromUnixSeconds(date).Day()) + " " +
            Track::DateWords::Month(Morvane::Utils::FromUnixSeconds(date)));
    const Box::Problem problem = box->AddVoice(wav, caption, date);
    if (problem != Box::Problem::None) {
      ShowNotice(LocalizationService::GetText(ProblemKey(problem)));
      return;
    }
    BuildTiles();
    return;
  }
  if (!recorder.Start()) {
    ShowNotice(LocalizationService::GetText("hope_box_no_microphone"));
    return;
  }
  if (recordText) recordText->SetText(LocalizationService::GetText("hope_box_stop"));
  ShowNotice(LocalizationService::GetText("hope_box_recording"));
}

// Picks the best source that is ready now and makes none itself: an SVG as it is, then a finished
// screen copy, then a small enough PNG, and last the thumbnail, which OpenItem takes as the sign
// that a copy is still needed.
std::string HopeBoxView::ScreenSource(const Item& item) const {
  if (fs::path(item.file).extension() == ".svg") return box->PathOf(item).string();
  const fs::path copy = box->ScreenCopyOf(item);
  if (fs::exists(copy)) return copy.string();
  // A PNG no larger than the screen copy would be is drawn as it is; anything else (a JPEG, a
  // huge PNG) waits for its copy behind the small square one.
  const Platform::PictureCheck check = Platform::PictureFile::Inspect(box->PathOf(item));
  // The longer side decides, so a PNG of 200 by 3000 is judged by its 3000.
  if (check.format == "png" && std::max(check.width, check.height) <= Box::kScreenSide)
    return box->PathOf(item).string();
  return box->ThumbnailOf(item).string();
}

void HopeBoxView::OpenItem(size_t index) {
  if (index >= items_.size()) return;
  // This comes before open_ is set, because CloseItem clears open_. It also stops a sound still
  // playing from the item before.
  CloseItem();
  open_ = index;
  const HopeItem& item = items_[index];
  itemView.root->SetActive(true);
  const bool picture = item.kind == HopeItem::kPicture;
  const bool message = item.kind == HopeItem::kMessage;
  itemView.picture->GetNode().SetActive(picture);
  itemView.messageScroll->SetActive(message);
  if (itemView.readAloud) itemView.readAloud->GetNode().SetActive(message);
  itemView.sound->SetActive(!picture && !message);
  if (message) ShowMessage(item.caption);
  if (picture) {
    itemView.picture->SetSource(ScreenSource(item));
    if (itemView.picture->Source() == box->ThumbnailOf(item).string()) {
      // The thumbnail stands in until the full-screen copy is made, off the frame loop.
      std::weak_ptr<int> alive = alive_;
      std::shared_ptr<Box> box = this->box;
      std::thread([this, alive, box, item, index] {
        // On failure the thumbnail stays on screen.
        if (!box->MakeScreenCopy(item)) return;
        const std::string copy = box->ScreenCopyOf(item).string();
        MainThread::Post([this, alive, copy, index] {
          // An empty open_ differs from every index, so this drops the result both when the item
          // was closed and when another one was opened.
          if (alive.expired() || open_ != index) return;
          Engine::ImageCache::Shared().Preload({copy}, [this, alive, copy, index] {
            // Tested again, because the item may be closed while the copy is loading.
            if (!alive.expired() && open_ == index) itemView.picture->SetSource(copy);
          });
        });
      }).detach();
    }
  }
  if (!picture && !message) PlaySound(item);
}

void HopeBoxView::PlaySound(const Item& item) {
  itemView.soundCaption->SetText(item.caption);
  itemView.soundNote->SetText("");
  // The button stays hidden until start has a player for it to control, so it can't be pressed
  // while a sound is still being decoded.
  itemView.playButton->GetNode().SetActive(false);
  paused_ = false;
  const fs::path path = box->PathOf(item);
  // Needs open_ to be set, which OpenItem does before it calls here.
  const size_t index = *open_;
  // Runs on the main thread, straight away for formats the engine loads and after decoding for the
  // rest. By then another item may be open, so a late clip is dropped before a player is made. A
  // null or empty clip shows the cannot-play words, and the button stays hidden.
  auto start = [this, index](Engine::ClipPtr clip) {
    if (open_ != index) return;
    if (!clip || clip->IsEmpty()) {
      itemView.soundNote->SetText(LocalizationService::GetText("hope_box_cannot_play"));
      return;
    }
    player_ = Engine::AudioDevice::Current().CreatePlayer();
    player_->SetClip(std::move(clip));
    player_->Play();
    itemView.playIcon->SetSource("pictures/pause.svg");
    itemView.playButton->GetNode().SetActive(true);
  };
  if (EngineDecodes(path)) {
    start(Engine::AudioDevice::Current().LoadFile(path));
    return;
  }
  // MP3 and FLAC are decoded on a worker into a sound the engine plays.
  std::weak_ptr<int> alive = alive_;
  // The worker only carries start along. start uses the captured view, so it is called in the
  // posted step, after the alive test.
  std::thread([alive, path, start] {
    std::optional<std::vector<std::byte>> wav = Platform::SoundFile::DecodeToWav(path);
    MainThread::Post([alive, path, start, wav = std::move(wav)] {
      if (alive.expired()) return;
      if (!wav) {
        // A failed decode passes a null clip, so start shows the same words as for an empty one.
        start(nullptr);
        return;
      }
      start(Engine::AudioDevice::Current().LoadMemory(*wav, path.filename().string()));
    });
  }).detach();
}

void HopeBoxView::TogglePause() {
  // There is a player only once a clip has started for the open item.
  if (!player_) return;
  paused_ = !paused_;
  player_->SetEnabled(!paused_);
  itemView.playIcon->SetSource(paused_ ? "pictures/play.svg" : "pictures/pause.svg");
}

void HopeBoxView::ShowMessage(const std::string& text) {
  itemView.message->SetText(text);
  // A message shorter than the view sits in its middle; a longer one starts at its top.
  const Engine::Vec2 view = itemView.messageScroll->RectSize();
  const float height = itemView.message->Measure(view.x).y;
  // Half the spare height goes on top: in a view 1000 high, text 400 high gets 300. Text 1200 high
  // would give -100, which max turns into 0.
  itemView.messageLayout->SetPadding({0, std::max(0.0f, (view.y - height) / 2), 0, 0});
  // Back to the top, as the scroll view may still hold the position from the last message.
  if (auto* scroll = itemView.messageScroll->GetComponent<Engine::ScrollView>())
    scroll->SetContentAnchoredPosition({0, 0});
}

// Works with nothing open too, which OpenItem and OnHide rely on. Clearing open_ is also what
// makes a pending screen copy or sound get dropped when it arrives.
void HopeBoxView::CloseItem() {
  if (player_) player_->Stop();
  player_.reset();
  open_.reset();
  itemView.root->SetActive(false);
}

void HopeBoxView::AskToDelete(size_t index) {
  const std::string yes = LocalizationService::GetText("yes");
  std::weak_ptr<int> alive = alive_;
  Morvane::Dialogs::DialogService::ShowDialog(
      LocalizationService::GetText("delete"),
      LocalizationService::GetText("hope_box_delete_question"), yes,
      LocalizationService::GetText("no"))
      .Subscribe([this, alive, yes, index](const std::string& pressed) {
        // The answer comes back as the pressed button's text, so it is compared with the yes word
        // captured when the dialog was opened.
        if (alive.expired() || pressed != yes) return;
        // Closed before the removal, so that open_ doesn't point into a list that is about to
        // change.
        CloseItem();
        if (!box->Remove(index)) {
          ShowNotice(LocalizationService::GetText("hope_box_error_failed"));
          return;
        }
        BuildTiles();
      });
}

// Where the layout gives no card, the label's own node is shown in its place; without a label
// there is nowhere to write, and the call does nothing.
void HopeBoxView::ShowNotice(const std::string& text) {
  if (!noticeText) return;
  noticeText->SetText(text);
  (notice ? *notice : noticeText->GetNode()).SetActive(true);
}

void HopeBoxView::HideNotice() {
  if (noticeText) (notice ? *notice : noticeText->GetNode()).SetActive(false);
}

void HopeBoxView::Update(float) {
  if (!Morvane::Navigation::NavigationService::IsBackPressed()) return;
  if (open_) {
    CloseItem();
  } else if (back) {
    back();
  }
}

void HopeBoxView::OnHide() {
  // alive_ lasts as long as the component, not just while it is shown, so a sound or screen copy
  // may still arrive after this. With open_ cleared it is dropped.
  CloseItem();
  Platform::VoiceRecorder& recorder = Platform::VoiceRecorder::Current();
  // Leaving while recording keeps nothing half-made.
  if (recorder.IsRecording()) recorder.Stop();
  // Without this the next show would offer to stop a recording that is no longer running.
  if (recordText) recordText->SetText(LocalizationService::GetText("hope_box_record"));
}

}  // namespace Application::Core::View::Screens::HopeBox
