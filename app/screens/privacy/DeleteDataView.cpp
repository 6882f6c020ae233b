/*
 * Keeps the delete button without effect until the typed word matches, then erases, moves on to
 * the welcome screen and reports a failed erase after that.
 */
#include "app/screens/privacy/DeleteDataView.h"

#include <cctype>
#include <stdexcept>

namespace Application::Core::View::Screens::Privacy {
namespace {

std::string Folded(const std::string& text) {
  // "  delete " becomes "DELETE"; text that is empty or all spaces becomes an empty string.
  std::size_t start = text.find_first_not_of(' ');
  std::size_t end = text.find_last_not_of(' ');
  std::string folded = start == std::string::npos ? "" : text.substr(start, end - start + 1);
  for (char& c : folded) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return folded;
}

}  // namespace

bool DeleteDataView::IsConfirmed() const {
  // An empty word must never confirm, because an untouched field would match it.
  return !word.empty() && wordInput && Folded(wordInput->Text()) == Folded(word);
}

void DeleteDataView::OnShow() {
  if (!backButton || !wordInput || !deleteButton)
    throw std::logic_error("DeleteDataView is missing a layout field");
  OwnWhileShown(backButton->OnClick().Subscribe([this] {
    if (back) back();
  }));
  OwnWhileShown(deleteButton->OnClick().Subscribe([this] { Delete(); }));
}

void DeleteDataView::Delete() {
  if (!IsConfirmed() || !erase) return;
  // The result is kept because welcome runs either way and failed has to come after it.
  const bool erased = erase();
  if (welcome) welcome();
  if (!erased && failed) failed();
}

}  // namespace Application::Core::View::Screens::Privacy
