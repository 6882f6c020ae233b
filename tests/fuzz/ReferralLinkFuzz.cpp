// A campaign link the app was opened through, and the tags read from it.
#include "libs/firebase/ReferralLink.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::Quiet();
  const Morvane::FirebaseW::ReferralLink link{std::string(Fuzz::Text(data, size))};
  volatile std::size_t total = link.Value().size() + link.Tags().size();
  (void)total;
  (void)link.GetTag("utm_campaign");
  return 0;
}
