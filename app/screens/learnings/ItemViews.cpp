/*
 * Connects the buttons and labels of three small screens to functions set from outside. Each
 * OnShow checks its layout fields before touching them, then subscribes to the buttons for as long
 * as the screen is shown. A callback is tested at the click, so an unset one makes its button do
 * nothing.
 */
#include "app/screens/learnings/ItemViews.h"

#include <stdexcept>

namespace Application::Core::View::Screens::Learnings {

void QuoteView::OnShow() {
  if (!closeButton || !shareButton || !message) {
    throw std::logic_error("QuoteView is missing a layout field");
  }
  message->SetText(text);
  OwnWhileShown(closeButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  OwnWhileShown(shareButton->OnClick().Subscribe([this] {
    // No text goes with a quote, whereas a game passes its title.
    if (share) share(std::nullopt, "quote");
  }));
}

void GameView::OnShow() {
  if (!playButton || !closeButton || !shareButton || !title) {
    throw std::logic_error("GameView is missing a layout field");
  }
  title->SetText(gameTitle);
  OwnWhileShown(closeButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  OwnWhileShown(shareButton->OnClick().Subscribe([this] {
    if (share) share(gameTitle, "game");
  }));
}

void NewsView::OnShow() {
  if (!closeButton || !feedbackButton) throw std::logic_error("NewsView is missing a layout field");
  OwnWhileShown(closeButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  OwnWhileShown(feedbackButton->OnClick().Subscribe([this] {
    if (feedback) feedback();
  }));
}

}  // namespace Application::Core::View::Screens::Learnings
