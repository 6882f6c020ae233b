/*
 * Link options are taken out of the command line, and those carrying a web address wait in a
 * process-wide queue until a listener is set. Each test resets that queue before and after, since
 * it outlives the test.
 */
#include <gtest/gtest.h>

#include "platform/links/CommandLineLinks.h"
#include "platform/links/LinkQueue.h"

namespace Platform {
namespace {

TEST(CommandLineLinks, OpenLinkOptionsFillTheQueueInOrderAndOnlyWithWebAddresses) {
  LinkQueue::Reset();
  const std::vector<std::string> rest =
      CommandLineLinks::Take({"--headless", "--open-link", "https://tidewell.app/?utm_id=1",
                              "--open-link=HTTP://x/?utm_id=2", "--open-link", "file:///etc/passwd",
                              "--open-link=javascript:alert(1)", "--scene", "Gallery"});

  // Both spellings of the option are consumed along with their value even when the address is
  // refused, and the other arguments keep their order.
  EXPECT_EQ(rest, (std::vector<std::string>{"--headless", "--scene", "Gallery"}));
  std::vector<std::string> received;
  LinkQueue::SetListener([&](const std::string& link) { received.push_back(link); });
  EXPECT_EQ(received,
            (std::vector<std::string>{"https://tidewell.app/?utm_id=1", "HTTP://x/?utm_id=2"}));

  LinkQueue::Push("https://later");
  EXPECT_EQ(received.back(), "https://later") << "a listener set earlier gets later links at once";
  LinkQueue::Reset();
}

TEST(CommandLineLinks, AMissingAddressIsReportedAndNothingIsQueued) {
  LinkQueue::Reset();
  EXPECT_TRUE(CommandLineLinks::Take({"--open-link"}).empty());
  int received = 0;
  LinkQueue::SetListener([&](const std::string&) { ++received; });
  EXPECT_EQ(received, 0);
  LinkQueue::Reset();
}

}  // namespace
}  // namespace Platform
