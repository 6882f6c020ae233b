/*
 * Turns the program's arguments into LaunchOptions or one error text. Parse walks the list once:
 * flags are compared by name, while options with a value are looked up in a table of setters that
 * check and store it. A setter returns an empty text when the value is good, and the first error
 * ends the walk. Rules that join several options are checked afterwards. Some options may already
 * be filled in when there is an error, so callers must look at the error first.
 */
#include "platform/engine/app/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>
#include <regex>

#include "core/time/DateTime.h"
#include "platform/clock/TimeZones.h"

namespace Engine {

namespace {

// Splits at the first 'x' and needs each side to be a whole number from 1 to 16384. "450x800x2" is
// refused because "800x2" is not read to its end, and "450x" because its second side is empty.
bool ParseSize(const std::string& text, PixelSize& size) {
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  auto number = [](std::string_view part, int& value) {
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() && value > 0 && value <= 16384;
  };
  std::string_view all(text);
  return number(all.substr(0, x), size.width) && number(all.substr(x + 1), size.height);
}

// The app looks a year and more either side of now (journal months, statistics, counters), so
// the virtual clock keeps well away from the calendar's ends; a real device clock is never there.
constexpr int kEarliestYear = 1970;
constexpr int kLatestYear = 9998;

// The pattern fixes the length and the digits, so the substr and stoi calls below cannot throw. It
// lets any month have 31 days; 2026-02-30 passes it and is refused by the day count. The year is
// tested first, so DaysInMonth is asked only about years in range.
bool IsLocalDateTime(const std::string& text) {
  static const std::regex pattern(
      R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])T([01]\d|2[0-3]):[0-5]\d:[0-5]\d)");
  if (!std::regex_match(text, pattern)) return false;
  const int year = std::stoi(text.substr(0, 4));
  const int month = std::stoi(text.substr(5, 2));
  const int day = std::stoi(text.substr(8, 2));
  return year >= kEarliestYear && year <= kLatestYear &&
         day <= Morvane::Utils::DateTime::DaysInMonth(year, month);
}

// An unsigned from_chars takes no minus sign and reports overflow, so "-1" and
// 18446744073709551616 are refused rather than wrapped. `seed` is written only on success.
bool ParseSeed(const std::string& text, std::optional<uint64_t>& seed) {
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
  seed = value;
  return true;
}

}  // namespace

CommandLine::Result CommandLine::Parse(int argc, char** argv) {
  std::vector<std::string> arguments;
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return Parse(arguments);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& arguments) {
  Result result;
  LaunchOptions& o = result.options;
  using Setter = std::function<std::string(const std::string&)>;
  // The setters write through references into `result`, so the table must not outlive this call.
  // An option given twice keeps its last value.
  const std::map<std::string, Setter> withValue = {
      {"--data-dir",
       [&](const std::string& v) {
         o.dataDir = v;
         return v.empty() ? "--data-dir needs a folder" : "";
       }},
      {"--script", [&](const std::string& v) { return o.script = v, std::string(); }},
      {"--shots", [&](const std::string& v) { return o.shots = v, std::string(); }},
      {"--scene", [&](const std::string& v) { return o.scene = v, std::string(); }},
      {"--size",
       [&](const std::string& v) {
         return ParseSize(v, o.size) ? "" : "--size expects WxH, like 450x800";
       }},
      {"--seed",
       [&](const std::string& v) {
         return ParseSeed(v, o.seed)
                    ? ""
                    : "--seed expects a whole number from 0 to 18446744073709551615";
       }},
      {"--text-scale",
       [&](const std::string& v) {
         float value = 0;
         auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), value);
         // The range test is negated so that "nan", which from_chars accepts, is refused too: each
         // comparison with it is false. The bounds match TextSystem::kMinScale and kMaxScale, and
         // are written out again in the message and in Usage().
         if (v.empty() || error != std::errc() || end != v.data() + v.size() ||
             !(value >= 0.85f && value <= 1.5f))
           return std::string("--text-scale expects a size from 0.85 to 1.5, like 1.3");
         o.textScale = value;
         return std::string();
       }},
      {"--now",
       [&](const std::string& v) {
         o.now = v;
         return IsLocalDateTime(v)
                    ? ""
                    : "--now expects a real date-time YYYY-MM-DDTHH:MM:SS from 1970 to 9998, "
                      "like 2026-03-15T10:30:00";
       }},
      {"--tz",
       [&](const std::string& v) {
         o.timeZone = v;
         return Platform::TimeZones::IsKnown(v) ? "" : "--tz: unknown time zone \"" + v + "\"";
       }},
  };
  for (size_t i = 0; i < arguments.size() && result.error.empty(); ++i) {
    std::string name = arguments[i], value;
    bool inlineValue = false;
    // Only the first '=' splits, so "--data-dir=/tmp/a=b" keeps "/tmp/a=b" as its value. The flag
    // tells an empty inline value, as in "--data-dir=", from none at all; the empty one goes to
    // the setter instead of the next argument.
    if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      inlineValue = true;
    }
    if (name == "--headless")
      o.headless = true;
    else if (name == "--version")
      o.version = true;
    else if (name == "--help" || name == "-h")
      o.help = true;
    else if (auto it = withValue.find(name); it != withValue.end()) {
      if (!inlineValue && i + 1 >= arguments.size()) {
        result.error = name + " needs a value";
        break;
      }
      // Stepping `i` here consumes the value, so the loop does not read it as an option.
      result.error = it->second(inlineValue ? value : arguments[++i]);
    } else {
      result.error = "unknown option \"" + name + "\" (see --help)";
    }
  }
  // Checked after the loop so that --now may come before or after --headless. An earlier error is
  // kept.
  if (result.error.empty() && o.now && !o.headless)
    result.error = "--now sets the virtual clock and needs --headless";
  // A test or script run must never fall back to the person's own data folder.
  if (result.error.empty() && o.headless && !o.dataDir && !o.help && !o.version) {
    result.error =
        "--headless needs --data-dir DIR, so that a run never touches the user's own data";
  }
  return result;
}

// The defaults and ranges in this text repeat those in LaunchOptions and the setters, so a change
// there needs one here.
std::string CommandLine::Usage() {
  return "Usage: tidewell [options]\n"
         "  --data-dir DIR     keep the user's data in DIR\n"
         "  --headless         run without a window or audio device, in virtual time\n"
         "                     (needs --data-dir)\n"
         "  --script FILE      run an automation script, then exit (1 when a command fails)\n"
         "  --shots DIR        where `shot NAME` writes NAME.png (default ./shots)\n"
         "  --size WxH         window size in pixels (default 450x800)\n"
         "  --now DATE-TIME    headless start of the wall clock, YYYY-MM-DDTHH:MM:SS local time\n"
         "  --tz ZONE          the device's time zone, like Europe/Madrid\n"
         "  --scene NAME       open a developer scene, like Gallery\n"
         "  --text-scale S     the text size for this run, from 0.85 to 1.5 (not stored)\n"
         "  --seed N           seed every random choice of the run (shuffles, picks), so runs\n"
         "                     with the same N and script behave the same\n"
         "  --version          print the version\n"
         "  --help             print this text\n";
}

}  // namespace Engine
