#pragma once

#include <memory>
#include <string>

namespace Platform {

// Asks the system whether another app is installed, by its package name
// ("com.instagram.android"). Only a phone's package manager can answer; every failure of the
// question counts as "not installed", so callers always have a way on (a web page instead).
class InstalledApps {
 public:
  virtual ~InstalledApps() = default;
  virtual bool IsInstalled(const std::string& packageName) const = 0;

  // The desktop has no package manager to ask: nothing is installed until a test says so.
  static const InstalledApps& Current();
  static std::shared_ptr<const InstalledApps> Use(std::shared_ptr<const InstalledApps> apps);
};

// The desktop: no package manager, so no app is ever found.
class NoInstalledApps : public InstalledApps {
 public:
  bool IsInstalled(const std::string&) const override { return false; }
};

// A fixed answer, for tests.
class FixedInstalledApps : public InstalledApps {
 public:
  explicit FixedInstalledApps(bool installed) : installed_(installed) {}
  bool IsInstalled(const std::string&) const override { return installed_; }

 private:
  bool installed_;
};

}  // namespace Platform
