/*
 * Feeds hand-made byte records to ContactBuilder and checks the contact that comes back, or that
 * none does. ContactBytes writes the records, so both sides must agree on the layout. Well-formed
 * records must give back their texts and phones in order, while short records or false counts must
 * give an empty result.
 */
#include <gtest/gtest.h>

#include "platform/addressbook/ContactBuilder.h"
#include "tests/addressbook/ContactBytes.h"

namespace AddressBook::Creational {
namespace {

using TestSupport::ContactBytes;

TEST(ContactBuilder, ReadsIdNameAndEveryPhoneInOrderPastThePhoto) {
  const auto bytes = ContactBytes::Contact("42", "Ana María",
                                           {{"+34 600 11 22 33", "Mobile"}, {"911", "Home"}}, 5);
  const auto contact = ContactBuilder().Build(bytes);
  ASSERT_TRUE(contact);
  EXPECT_EQ(contact->GetId(), "42");
  EXPECT_EQ(contact->GetName(), "Ana María");
  ASSERT_EQ(contact->GetPhones().size(), 2u);
  EXPECT_EQ(contact->GetPhones()[0].GetNumber(), "+34 600 11 22 33");
  EXPECT_EQ(contact->GetPhones()[0].GetType(), "Mobile");
  EXPECT_EQ(contact->GetPhones()[1].GetType(), "Home");
}

TEST(ContactBuilder, ANegativePhotoLengthMeansNoPhotoAndEmptyStringsAreEmpty) {
  // With -3 the helper writes the length but no photo bytes, so the phone count follows directly
  // and must be read from there.
  const auto bytes = ContactBytes::Contact("", "", {}, -3);
  const auto contact = ContactBuilder().Build(bytes);
  ASSERT_TRUE(contact);
  EXPECT_EQ(contact->GetName(), "");
  EXPECT_TRUE(contact->GetPhones().empty());
}

TEST(ContactBuilder, GivesNoContactForARecordCutAnywhere) {
  const auto whole = ContactBytes::Contact("7", "Sam", {{"123", "Work"}}, 4);
  // Tries each proper prefix, from 0 bytes up to one byte short, so a cut inside a length, a text
  // or the photo must be refused.
  for (size_t length = 0; length < whole.size(); ++length) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + static_cast<long>(length));
    EXPECT_FALSE(ContactBuilder().Build(cut)) << "cut at " << length;
  }
  EXPECT_TRUE(ContactBuilder().Build(whole));
}

TEST(ContactBuilder, GivesNoContactForCountsThatLie) {
  ContactBytes negativeName;
  negativeName.String("1").Int16(-1);
  EXPECT_FALSE(ContactBuilder().Build(negativeName.bytes));
  ContactBytes hugePhoto;
  // Claims 32767 photo bytes, the largest positive 16-bit length, with none following.
  hugePhoto.String("1").String("A").Int16(32767);
  EXPECT_FALSE(ContactBuilder().Build(hugePhoto.bytes));
  ContactBytes manyPhones;
  // Claims 30000 phones, but the bytes end after one.
  manyPhones.String("1").String("A").Int16(0).Int16(30000).String("1").String("Home");
  EXPECT_FALSE(ContactBuilder().Build(manyPhones.bytes));
}

}  // namespace
}  // namespace AddressBook::Creational
