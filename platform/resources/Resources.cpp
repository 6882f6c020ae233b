/*
 * Turns a relative resource name into a file by walking an ordered list of root folders. Both
 * lookups first refuse names that could leave a root, then take the first regular file found. The
 * installed root is worked out once per process, while the override variable is read again on each
 * call.
 */
#include "platform/resources/Resources.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Platform {
namespace {

bool IsRegularFile(const std::filesystem::path& path) {
  // The error_code overload makes a missing or unreadable path answer false instead of throwing.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::optional<std::string> ReadWhole(const std::filesystem::path& path) {
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

// An installed binary keeps its resources in share/tidewell beside its bin folder.
std::optional<std::filesystem::path> InstalledRoot() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  // Two steps up drop the binary's name and its folder: /opt/t/bin/app gives
  // /opt/t/share/tidewell.
  std::filesystem::path root = executable.parent_path().parent_path() / "share" / "tidewell";
  if (!std::filesystem::is_directory(root / "Morvane", error)) return std::nullopt;
  return root;
}

}  // namespace

std::vector<std::filesystem::path> Resources::Roots() {
  const char* overridden = std::getenv("TIDEWELL_RESOURCES_DIR");
  if (overridden != nullptr && *overridden != '\0') return {std::filesystem::path(overridden)};
  static const std::optional<std::filesystem::path> installed = InstalledRoot();
  if (installed) return {*installed};
  return {std::filesystem::path(TIDEWELL_SOURCE_RESOURCES_DIR),
          std::filesystem::path(TIDEWELL_BUILD_RESOURCES_DIR)};
}

// Roots() returns one or two entries, so there is a last one.
std::filesystem::path Resources::GeneratedRoot() { return Roots().back(); }

bool Resources::IsSafeRelativePath(std::string_view relative) {
  if (relative.empty()) return false;
  const std::filesystem::path path(relative);
  if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
  for (const std::filesystem::path& part : path) {
    // Compares whole components: "a/../b" is refused although it stays inside, while "a..b"
    // passes.
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  constexpr std::array<std::string_view, 3> kSuffixes = {"", ".txt", ".toml"};
  // Roots are the outer loop, so "x.toml" in the first root wins over a plain "x" in the second.
  for (const std::filesystem::path& root : Roots()) {
    for (std::string_view suffix : kSuffixes) {
      std::filesystem::path candidate = root / path;
      candidate += suffix;
      if (IsRegularFile(candidate)) return ReadWhole(candidate);
    }
  }
  return std::nullopt;
}

std::optional<std::filesystem::path> Resources::PathOf(std::string_view relative) {
  if (!IsSafeRelativePath(relative)) return std::nullopt;
  for (const std::filesystem::path& root : Roots()) {
    std::filesystem::path candidate = root / relative;
    if (IsRegularFile(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace Platform
