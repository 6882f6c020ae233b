#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/media/FileChooser.h"

namespace Platform {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnvironment() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(FileChooser, WithoutABusOrAPortalItIsNotAvailableSoAPathIsTyped) {
  ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tidewell-bus");
  const FileChooser::Result result = PortalFileChooser::Ask(FileChooser::Kind::Picture, "Add");
  EXPECT_FALSE(result.available);
  EXPECT_FALSE(result.file.has_value());

  bool told = false;
  NoFileChooser().Choose(FileChooser::Kind::Sound, "Add", [&](const FileChooser::Result& r) {
    told = true;
    EXPECT_FALSE(r.available);
  });
  EXPECT_TRUE(told);
}

}  // namespace
}  // namespace Platform
