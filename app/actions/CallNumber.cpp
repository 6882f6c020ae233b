/*
 * Turns a call or text request into a link and settles what becomes of it. Both public methods
 * build an optional link and pass it to one shared helper, which reports a missing link, tries to
 * open a present one and falls back to a copy dialog when the platform refuses it. The dialogs are
 * subscribed to but not waited for, so the result can return before the person has answered.
 */
#include "app/actions/CallNumber.h"

#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/StringEx.h"
#include "platform/engine/widgets/Clipboard.h"
#include "platform/phone/PhoneOpener.h"

namespace Application::Core::Actions {
namespace {

using Morvane::Localizations::LocalizationService;
using Morvane::Utils::StringEx;

std::string Localized(const char* key) {
  return StringEx::ToTitleCase(LocalizationService::GetText(key));
}

void ShowNotANumber() {
  Morvane::Dialogs::DialogService::ShowDialog(Localized("call_not_possible"),
                                              LocalizationService::GetText("call_number_invalid"),
                                              Localized("accept"))
      .Subscribe();
}

void ShowToCopy(std::string_view name, const std::string& number) {
  // Label and number are captured by value below, because the button may be pressed after this
  // function has returned.
  const std::string copy = Localized("copy_number");
  const std::string title = name.empty() ? number : std::string(name);
  Morvane::Dialogs::DialogService::ShowDialog(
      title, LocalizationService::GetText("call_from_phone_x", number), copy, Localized("close"))
      .Subscribe([copy, number](const std::string& pressed) {
        // The dialog reports a press by its label, so the comparison needs the same title-cased
        // string that was shown.
        if (pressed == copy) Engine::Clipboard::Current().SetText(number);
      });
}

CallNumber::Result Open(std::string_view name, const std::optional<Platform::PhoneUri>& link) {
  if (!link) {
    ShowNotANumber();
    return CallNumber::Result::NotANumber;
  }
  if (Platform::PhoneOpener::Current().Open(*link)) return CallNumber::Result::Opened;
  // The number comes from the link, not from the caller's raw text.
  ShowToCopy(name, link->Number());
  return CallNumber::Result::ShownToCopy;
}

}  // namespace

CallNumber::Result CallNumber::Execute(std::string_view name, std::string_view number) const {
  return Open(name, Platform::PhoneLink::Call(number));
}

CallNumber::Result CallNumber::Text(std::string_view name, std::string_view number,
                                    std::string_view keyword) const {
  return Open(name, Platform::PhoneLink::Text(number, keyword));
}

}  // namespace Application::Core::Actions
