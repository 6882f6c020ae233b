/*
 * Turns script text into calls on one Automation object, a line at a time, and stops at the first
 * failure. RunFile reads the whole file and hands it to Run, which splits the lines and adds the
 * location to a failure; RunLine strips the comment and takes the command word, and RunCommand and
 * RunNodeCommand parse the arguments. The pieces passed down are views into the caller's text, so
 * that text must stay alive until the call returns.
 */
#include "platform/engine/automation/ScriptRunner.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {

namespace {

// Strips `\r` at the back only: Run splits at `\n`, so a CRLF script leaves one at the end of its
// lines.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

// Splits off the first word of `text`.
std::string_view NextWord(std::string_view& text) {
  // Both results are trimmed views into the same text: "knob 10 0" returns "knob" and leaves "10
  // 0". With no word left the result is empty, which callers use to spot a missing argument.
  text = Trim(text);
  size_t end = text.find_first_of(" \t");
  std::string_view word = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : Trim(text.substr(end));
  return word;
}

std::string_view Unquote(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return text.substr(1, text.size() - 2);
  return text;
}

bool ParseNumber(std::string_view word, double& value) {
  if (word.empty()) return false;
  // strtod needs a terminated string, which a view doesn't promise. Demanding that it stops at the
  // very end refuses "12px", and isfinite refuses "inf", "nan" and "1e999".
  std::string copy(word);
  char* end = nullptr;
  value = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(value);
}

// Virtual time runs frame by frame, so a huge wait would spin for ever; a day covers every
// timer the app has.
constexpr double kLongestWaitSeconds = 24 * 60 * 60;
// A failure line quotes at most this much of the script line, and of a word in it, so a runaway
// line stays readable.
constexpr size_t kLongestEcho = 200;
constexpr size_t kLongestWordEcho = 40;

// The first `limit` bytes of `text`, cut before a UTF-8 continuation byte, with "..." when cut.
std::string Excerpt(std::string_view text, size_t limit = kLongestEcho) {
  if (text.size() <= limit) return std::string(text);
  // With a limit of 200, a two-byte character on bytes 199 and 200 has its second byte at the cut,
  // so the cut moves back to 199 and drops the character whole. The dots come on top of the limit.
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

bool ParseSeconds(std::string_view word, double& seconds) {
  return ParseNumber(word, seconds) && seconds >= 0 && seconds <= kLongestWaitSeconds;
}

// A comment starts at a `#` at the line start or after a space, so "#3" inside a text survives
// only when it is glued to a word.
std::string_view StripComment(std::string_view line) {
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  }
  return line;
}

}  // namespace

ScriptRunner::ScriptRunner(Automation& automation, std::filesystem::path shotsFolder)
    : automation_(automation), shots_(std::move(shotsFolder)), out_(&std::cout) {}

Automation::Failure ScriptRunner::RunFile(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) return script.string() + ": cannot read the script";
  std::stringstream text;
  text << in.rdbuf();
  return Run(text.str(), script.string());
}

Automation::Failure ScriptRunner::Run(std::string_view text, std::string_view sourceName) {
  int number = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank and comment lines count too, so the number matches the one an editor shows.
    ++number;
    if (auto failure = RunLine(line)) {
      return std::string(sourceName) + ":" + std::to_string(number) + ": " +
             Excerpt(Trim(StripComment(line))) + ": " + *failure;
    }
  }
  return std::nullopt;
}

Automation::Failure ScriptRunner::RunLine(std::string_view line) {
  std::string_view rest = Trim(StripComment(line));
  if (rest.empty()) return std::nullopt;
  std::string_view command = NextWord(rest);
  // Counted before it runs, so a failing or unknown command is included; a blank line isn't.
  ++commands_;
  return RunCommand(command, rest);
}

Automation::Failure ScriptRunner::RunCommand(std::string_view command, std::string_view args) {
  if (command == "tap" || command == "drag" || command == "expect-text" ||
      command == "expect-contains" || command == "expect-visible" || command == "expect-hidden") {
    std::string_view node = NextWord(args);
    if (node.empty()) return "missing the node";
    return RunNodeCommand(command, node, args);
  }
  if (command == "type") return automation_.Type(Unquote(args));
  if (command == "key") return automation_.Key(args);
  if (command == "text-scale") return automation_.TextScale(args);
  if (command == "wait") {
    double seconds = 0;
    // The whole remainder is parsed as one number, so "wait 5 6" is refused rather than read as 5.
    if (!ParseSeconds(args, seconds)) {
      return "expected SECONDS from 0 to 86400 (a day), found \"" +
             Excerpt(args, kLongestWordEcho) + "\"";
    }
    return automation_.Wait(seconds);
  }
  if (command == "shot") {
    // A plain name only: the shot must land inside the shots folder.
    if (args.empty() || args.find('/') != std::string_view::npos ||
        args.find("..") != std::string_view::npos) {
      return "expected a plain NAME for the shot";
    }
    return automation_.Shot(shots_ / (std::string(args) + ".png"));
  }
  if (command == "expect-scene") return automation_.ExpectScene(args);
  if (command == "dump") {
    // An empty node is allowed here and goes on to Dump as it is.
    std::string_view node = NextWord(args);
    if (!args.empty())
      return "unexpected \"" + Excerpt(args, kLongestWordEcho) + "\" after the node";
    auto failure = automation_.Dump(node, *out_);
    out_->flush();
    return failure;
  }
  return "unknown command \"" + Excerpt(command, kLongestWordEcho) + "\"";
}

Automation::Failure ScriptRunner::RunNodeCommand(std::string_view command, std::string_view node,
                                                 std::string_view args) {
  if (command == "expect-text") return automation_.ExpectText(node, Unquote(args));
  if (command == "expect-contains") return automation_.ExpectContains(node, Unquote(args));
  if (command == "drag") {
    double dx = 0, dy = 0, seconds = 0.3;
    // `||` runs left to right, so the first word goes to DX and the second to DY; each NextWord
    // call shortens `args`.
    if (!ParseNumber(NextWord(args), dx) || !ParseNumber(NextWord(args), dy))
      return "expected DX DY numbers";
    if (!args.empty() && !ParseSeconds(NextWord(args), seconds))
      return "expected SECONDS from 0 to 86400";
    return automation_.Drag(node, static_cast<float>(dx), static_cast<float>(dy), seconds);
  }
  if (!args.empty()) return "unexpected \"" + std::string(args) + "\" after the node";
  if (command == "tap") return automation_.Tap(node);
  // Whatever name isn't matched above ends up as expect-hidden, so a node command added to the
  // list in RunCommand needs its own branch here.
  return command == "expect-visible" ? automation_.ExpectVisible(node)
                                     : automation_.ExpectHidden(node);
}

}  // namespace Engine
