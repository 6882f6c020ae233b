/*
 * Turns the raw bytes of a contacts export into contact records. Read first brings the text to
 * UTF-8 and rejects binary data, SplitCards then cuts it into views of single cards, and ReadCard
 * has EVCard parse each one and picks out the name and phone numbers. The views point into Read's
 * local UTF-8 copy, which must therefore live until the last card is read. Strings taken from
 * EVCard pass through Valid, so what reaches a contact is valid UTF-8.
 */
#include "platform/addressbook/VCardReader.h"

#include <libebook-contacts/libebook-contacts.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace AddressBook::Proxy {
namespace {

// The prefix must be given in capitals, since only the text is raised to upper case: "begin:vcard"
// matches "BEGIN:VCARD".
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

// Only the end is trimmed. An indented line continues the previous one in vCard, so it must not
// pass for a BEGIN or END line.
std::string_view TrimLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.remove_suffix(1);
  return line;
}

// The text of each card, from its BEGIN:VCARD line through its END:VCARD line. A card that
// opens before the previous one closed, or never closes, is counted as broken.
std::vector<std::string_view> SplitCards(std::string_view text, int& broken) {
  std::vector<std::string_view> cards;
  constexpr size_t kNone = std::string_view::npos;
  size_t begin = kNone;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = TrimLine(text.substr(start, end - start));
    if (StartsWithNoCase(line, "BEGIN:VCARD")) {
      if (begin != kNone) ++broken;
      // The newer BEGIN wins: the unclosed card is given up and the one starting here can still be
      // read.
      begin = start;
    } else if (StartsWithNoCase(line, "END:VCARD") && begin != kNone) {
      cards.push_back(text.substr(begin, end - begin));
      begin = kNone;
    }
    start = end + 1;
  }
  if (begin != kNone) ++broken;
  return cards;
}

// Works on a NUL-terminated string and gives an empty one for null. Invalid byte sequences become
// replacement characters; GLib allocates the result, hence the copy and g_free.
std::string Valid(const char* text) {
  if (text == nullptr) return {};
  gchar* valid = g_utf8_make_valid(text, -1);
  std::string copy(valid);
  g_free(valid);
  return copy;
}

std::string Trim(std::string text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Evens out the spelling of types: "CELL" and "cell" both become "Cell".
std::string TitleWord(std::string word) {
  for (size_t i = 0; i < word.size(); ++i) {
    const auto c = static_cast<unsigned char>(word[i]);
    word[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
  }
  return word;
}

// The first value of the attribute, decoded (quoted-printable, charset) by EVCard.
std::string FirstValue(EVCardAttribute* attribute) {
  GList* values = e_vcard_attribute_get_values_decoded(attribute);
  if (values == nullptr) return {};
  const auto* value = static_cast<GString*>(values->data);
  return Valid(value->str);
}

std::string NameFromN(EVCardAttribute* attribute) {
  // N: family; given; additional; prefixes; suffixes
  std::vector<std::string> parts;
  for (GList* item = e_vcard_attribute_get_values_decoded(attribute); item != nullptr;
       item = item->next) {
    parts.push_back(Trim(Valid(static_cast<GString*>(item->data)->str)));
  }
  std::string name;
  // The indexes put the parts in spoken order: prefix, given, additional, family, suffix.
  // "Doe;Jane;;Dr.;" becomes "Dr. Jane Doe". Empty parts stay in the vector so that positions keep
  // their meaning, and are passed over here.
  for (size_t index : {size_t{3}, size_t{1}, size_t{2}, size_t{0}, size_t{4}}) {
    if (index < parts.size() && !parts[index].empty())
      name += (name.empty() ? "" : " ") + parts[index];
  }
  return name;
}

// Joins the remaining types with a slash: "HOME,VOICE" gives "Home", and "cell,work" gives
// "Cell/Work". With no usable type the result is empty.
std::string PhoneType(EVCardAttribute* attribute) {
  std::string type;
  for (GList* item = e_vcard_attribute_get_param(attribute, EVC_TYPE); item != nullptr;
       item = item->next) {
    // Version 4.0 writes several types as one quoted list: TYPE="voice,cell".
    std::stringstream values(Valid(static_cast<const char*>(item->data)));
    for (std::string value; std::getline(values, value, ',');) {
      // Splitting a quoted list at its commas leaves a stray quote on the first and last pieces.
      std::erase(value, '"');
      value = Trim(value);
      std::string upper = value;
      std::transform(upper.begin(), upper.end(), upper.begin(),
                     [](unsigned char c) { return std::toupper(c); });
      if (upper == "VOICE" || upper == "PREF" || upper.empty()) continue;
      type += (type.empty() ? "" : "/") + TitleWord(value);
    }
  }
  return type;
}

std::string PhoneNumber(EVCardAttribute* attribute) {
  std::string number = Trim(FirstValue(attribute));
  if (StartsWithNoCase(number, "TEL:")) number.erase(0, 4);
  return number;
}

std::optional<Domain::AddressBookContact> ReadCard(std::string_view text, const std::string& id) {
  // The parser needs a NUL-terminated string, which a view into the larger text is not.
  const std::string card(text);
  EVCard* vcard = e_vcard_new_from_string(card.c_str());
  if (vcard == nullptr) return std::nullopt;
  std::string formatted;
  std::string structured;
  std::vector<Domain::AddressBookPhone> phones;
  for (GList* item = e_vcard_get_attributes(vcard); item != nullptr; item = item->next) {
    auto* attribute = static_cast<EVCardAttribute*>(item->data);
    const char* name = e_vcard_attribute_get_name(attribute);
    if (name == nullptr) continue;
    // The first non-empty FN is kept, and likewise N; a blank one leaves the place open for a
    // later attribute. TEL has no such limit, so every number is collected.
    if (g_ascii_strcasecmp(name, EVC_FN) == 0 && formatted.empty()) {
      formatted = Trim(FirstValue(attribute));
    } else if (g_ascii_strcasecmp(name, EVC_N) == 0 && structured.empty()) {
      structured = NameFromN(attribute);
    } else if (g_ascii_strcasecmp(name, EVC_TEL) == 0) {
      std::string number = PhoneNumber(attribute);
      if (!number.empty()) phones.emplace_back(std::move(number), PhoneType(attribute));
    }
  }
  // The attributes belong to the card object, so it is released only after their values have been
  // copied out.
  g_object_unref(vcard);
  std::string contactName = !formatted.empty() ? formatted : structured;
  if (contactName.empty() && phones.empty()) return std::nullopt;
  return Domain::AddressBookContact(id, std::move(contactName), std::move(phones));
}

// Text as UTF-8: a UTF-8 byte-order mark is dropped, and UTF-16 (as some Windows programs export)
// is converted when it says so with its mark.
std::string ToUtf8(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) return std::string(text.substr(3));
  const char* from = text.starts_with("\xFF\xFE")   ? "UTF-16LE"
                     : text.starts_with("\xFE\xFF") ? "UTF-16BE"
                                                    : nullptr;
  if (from == nullptr) return std::string(text);
  gsize written = 0;
  // Conversion starts after the two mark bytes. If it fails, the empty result leads to no contacts
  // and a skipped count of zero.
  gchar* converted = g_convert(text.data() + 2, static_cast<gssize>(text.size() - 2), "UTF-8", from,
                               nullptr, &written, nullptr);
  if (converted == nullptr) return {};
  std::string utf8(converted, written);
  g_free(converted);
  return utf8;
}

}  // namespace

VCardReader::Result VCardReader::Read(std::string_view original, std::string_view idPrefix) {
  Result result;
  // Conversion has to precede the NUL test below, because plain letters in UTF-16 contain zero
  // bytes and would make the text look binary.
  const std::string utf8 = ToUtf8(original);
  const std::string_view text = utf8;
  // Binary data (a picture, a database) has NUL bytes no text export contains.
  if (text.find('\0') != std::string_view::npos) {
    result.skipped = 1;
    return result;
  }
  for (std::string_view card : SplitCards(text, result.skipped)) {
    // Each pass raises either the contacts or the skipped count by one, so ids do not repeat
    // within a call. Broken cards are already counted before the first pass: with one broken and
    // two good cards, the ids end in 1 and 2.
    const std::string id =
        std::string(idPrefix) + std::to_string(result.contacts.size() + result.skipped);
    if (auto contact = ReadCard(card, id)) {
      result.contacts.push_back(std::move(*contact));
    } else {
      ++result.skipped;
    }
  }
  return result;
}

}  // namespace AddressBook::Proxy
