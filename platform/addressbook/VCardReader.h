#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/addressbook/AddressBookContact.h"

namespace AddressBook::Proxy {

// Reads the contacts of vCard text (versions 2.1, 3.0 and 4.0, as contacts programs and phones
// export them, several cards to a file) with libebook-contacts' EVCard parser.
//
// The name is FN, else N put together as "given family"; each TEL gives a phone with its TYPE
// values ("Cell", "Home/Voice" without Voice and Pref) as the type, in file order; a TEL written
// as a URI ("tel:+44-7700-900123") gives the number without the scheme. A card without BEGIN and
// END, or with neither name nor number, is skipped and counted; text that is not UTF-8 is
// repaired rather than passed on. Binary or empty input gives no contacts.
class VCardReader {
 public:
  struct Result {
    std::vector<Domain::AddressBookContact> contacts;
    int skipped = 0;
  };

  static Result Read(std::string_view text, std::string_view idPrefix = "");
};

}  // namespace AddressBook::Proxy
