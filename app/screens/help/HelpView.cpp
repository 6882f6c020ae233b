/*
 * Shows the crisis lines of one country, or a list of countries to pick from, as cards in the
 * column that the scene supplies. OnShow picks the country and calls ShowLines or ShowCountries,
 * and each of these clears the column and builds it anew. Choosing a country saves it and goes to
 * its lines, and a button under the lines leads back to the list. Click handlers are subscribed as
 * the cards are built and held through OwnWhileShown.
 */
#include "app/screens/help/HelpView.h"

#include <stdexcept>

#include "app/actions/CallNumber.h"
#include "app/infra/providers/NavigationProvider.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/storage/StorageService.h"
#include "libs/utils/StringEx.h"
#include "platform/engine/Label.h"
#include "platform/engine/Node.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Theme.h"
#include "platform/engine/widgets/LayoutElement.h"
#include "platform/engine/widgets/LinearLayoutGroup.h"

namespace Application::Core::View::Screens::Help {
namespace {

namespace Theme = Engine::Theme;
using Domain::Help::CrisisDirectory;
using Domain::Help::CrisisLine;
using Morvane::Localizations::LocalizationService;

constexpr float kCountryRowHeight = 128;

// The width is copied from the column at this moment, so the column needs its size before cards
// are added. The height starts at 0 and grows with the content.
Engine::Node& AddCard(Engine::Node& column, const std::string& name) {
  Engine::Node& card = column.AddChild(name);
  card.SetSize({column.RectSize().x, 0});
  auto& panel = card.AddComponent<Engine::Panel>(Theme::Surface, Theme::Radius::Card);
  panel.SetShadow(Theme::CardShadow);
  auto& layout = card.AddComponent<Engine::VerticalLayoutGroup>();
  layout.SetPadding(Engine::Insets::All(Theme::Space::CardPadding));
  layout.SetSpacing(Theme::Space::M);
  layout.SetFitHeight(true);
  return card;
}

Engine::Label& AddText(Engine::Node& card, const std::string& name, std::string text,
                       Theme::TextStyle style, Engine::Color color) {
  Engine::Node& node = card.AddChild(name);
  auto& label = node.AddComponent<Engine::Label>(std::move(text), style, color);
  label.SetWrap(true);
  node.AddComponent<Engine::LayoutElement>().fitText = true;
  return label;
}

// A pill button: primary (Tide fill, white text) or secondary (Surface, Tide text and border).
Engine::Button& AddButton(Engine::Node& card, const std::string& name, std::string text,
                          bool primary) {
  Engine::Node& node = card.AddChild(name);
  node.SetSize({0, Theme::PrimaryButtonHeight});
  auto& panel =
      node.AddComponent<Engine::Panel>(primary ? Theme::Tide : Theme::Surface, Theme::Radius::Pill);
  if (!primary) panel.SetBorder(Theme::Tide);
  auto& button = node.AddComponent<Engine::Button>();
  Engine::Node& caption = node.AddChild("label");
  // Translated captions can be longer than the pill, so they stay on one line and end in an
  // ellipsis, inside an inset of Space::M.
  caption.Stretch(Theme::Space::M);
  auto& label = caption.AddComponent<Engine::Label>(std::move(text), Theme::Label,
                                                    primary ? Theme::White : Theme::Tide);
  label.SetAlignment(Engine::TextAlign::Center);
  label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
  label.SetWrap(false);
  label.SetEllipsis(true);
  return button;
}

std::string CountryName(const std::string& country) {
  return LocalizationService::GetText("country_" + country);
}

// Only the cost wording depends on the line. The always-open wording is the same for each, so the
// directory has to hold only lines that never close.
std::string LineDetails(const CrisisLine& line) {
  return LocalizationService::GetText("help_line_always_open") + " · " +
         LocalizationService::GetText(line.freeFromMobilesOnly ? "help_line_free_mobiles"
                                                               : "help_line_free");
}

}  // namespace

// Stops a badly wired layout at creation; the other methods use both pointers without a check.
void HelpView::OnCreate() {
  if (!backButton || !column) throw std::logic_error("HelpView is missing a layout field");
}

void HelpView::OnShow() {
  OwnWhileShown(
      backButton->OnClick().Subscribe([] { Infra::Providers::NavigationProvider::Back(); }));
  const CrisisDirectory& directory = CrisisDirectory::Bundled();
  std::string country = Morvane::Storage::StorageService::GetString(kCountryKey, "");
  // A saved country counts only if the directory knows it; otherwise the device's region is tried,
  // and if that is unknown too, the list appears. The region is not saved, so until someone
  // chooses, it is looked up at each showing.
  if (!directory.Has(country)) country = Domain::Help::DeviceRegion().value_or("");
  if (directory.Has(country)) {
    ShowLines(country);
  } else {
    ShowCountries();
  }
}

// Destroy must not take children out of the list at once, as the loop is still walking it. Until
// the old nodes go, they sit in the column beside the new ones, sometimes under the same names.
void HelpView::Clear() {
  for (const auto& child : column->Children()) child->Destroy();
}

void HelpView::ShowLines(const std::string& country) {
  Clear();
  country_ = country;
  const CrisisDirectory& directory = CrisisDirectory::Bundled();
  if (const auto emergency = directory.EmergencyOf(country)) AddEmergency(*emergency);
  const std::vector<CrisisLine> lines = directory.LinesOf(country);
  for (size_t i = 0; i < lines.size(); ++i) AddLine(static_cast<int>(i), lines[i]);
  AddCountryButton();
}

void HelpView::AddEmergency(const std::string& number) {
  Engine::Node& card = AddCard(*column, "emergencyCard");
  AddText(card, "emergencyText", LocalizationService::GetText("help_emergency_x", number),
          Theme::Body, Theme::Ink);
  auto& button =
      AddButton(card, "emergencyButton", LocalizationService::GetText("help_call_x", number), true);
  // An emergency number comes without a service name, so the number serves as both arguments.
  OwnWhileShown(
      button.OnClick().Subscribe([number] { Actions::CallNumber().Execute(number, number); }));
}

void HelpView::AddLine(int index, const CrisisLine& line) {
  Engine::Node& card = AddCard(*column, "line_" + std::to_string(index));
  AddText(card, "nameText", line.service, Theme::Heading, Theme::Ink);
  AddText(card, "detailsText", LineDetails(line), Theme::Caption, Theme::InkSoft);
  if (!line.call.empty()) {
    auto& call =
        AddButton(card, "callButton", LocalizationService::GetText("help_call_x", line.call), true);
    // The handler copies the line, since the vector it came from is gone once ShowLines returns.
    OwnWhileShown(call.OnClick().Subscribe(
        [line] { Actions::CallNumber().Execute(line.service, line.call); }));
  }
  // Calling and texting are independent: a line may have either button, both or none. The keyword
  // only changes the label, and it goes along to Text() even when empty.
  if (!line.textNumber.empty()) {
    const std::string label = line.textKeyword.empty()
                                  ? LocalizationService::GetText("help_text_x", line.textNumber)
                                  : LocalizationService::GetText("help_text_keyword_x",
                                                                 line.textKeyword, line.textNumber);
    auto& text = AddButton(card, "textButton", label, false);
    OwnWhileShown(text.OnClick().Subscribe(
        [line] { Actions::CallNumber().Text(line.service, line.textNumber, line.textKeyword); }));
  }
}

void HelpView::AddCountryButton() {
  Engine::Node& card = AddCard(*column, "countryCard");
  AddText(card, "countryText",
          LocalizationService::GetText("help_country_x", CountryName(country_)), Theme::Body,
          Theme::InkSoft);
  auto& button =
      AddButton(card, "countryButton", LocalizationService::GetText("help_change_country"), false);
  OwnWhileShown(button.OnClick().Subscribe([this] { ShowCountries(); }));
}

void HelpView::ShowCountries() {
  Clear();
  // Only the field is cleared. The saved choice stays, so leaving the list without choosing brings
  // the old country back next time.
  country_.clear();
  Engine::Node& card = AddCard(*column, "countryList");
  AddText(card, "countryListText", LocalizationService::GetText("help_choose_country"), Theme::Body,
          Theme::Ink);
  for (const std::string& country : CrisisDirectory::Bundled().Countries()) {
    Engine::Node& row = card.AddChild("country_" + country);
    row.SetSize({0, kCountryRowHeight});
    auto& button = row.AddComponent<Engine::Button>();
    Engine::Node& caption = row.AddChild("label");
    caption.Stretch();
    auto& label =
        caption.AddComponent<Engine::Label>(CountryName(country), Theme::Body, Theme::Tide);
    label.SetWrap(false);
    label.SetEllipsis(true);
    label.SetVerticalAlignment(Engine::VerticalAlign::Middle);
    OwnWhileShown(button.OnClick().Subscribe([this, country] { Choose(country); }));
  }
}

void HelpView::Choose(const std::string& country) {
  // The list is rebuilt from inside one of its own buttons; the old nodes go at the end of the
  // frame.
  Morvane::Storage::StorageService::SaveString(kCountryKey, country);
  // `country` still refers to the string held by the clicked row's handler, and ShowLines reads it
  // after Clear(), so that handler has to outlive this call.
  ShowLines(country);
}

}  // namespace Application::Core::View::Screens::Help
