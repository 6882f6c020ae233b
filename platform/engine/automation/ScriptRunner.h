#pragma once

#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "platform/engine/automation/Automation.h"

namespace Engine {

// Runs an automation script: one command a line, `#` starts a comment, blank lines are skipped.
//
//   tap NODE                     drag NODE DX DY [SECONDS]      type TEXT
//   key back|enter|tab           wait SECONDS                   shot NAME
//   expect-scene NAME            expect-text NODE TEXT          expect-contains NODE TEXT
//   expect-visible NODE          expect-hidden NODE             dump [NODE]
//   text-scale SIZE              (key also takes shift+tab, space, left and right)
//
// TEXT is the rest of the line; surrounding double quotes are dropped, so "  padded " keeps its
// spaces. DX and DY are canvas units. `shot NAME` writes NAME.png into the shots folder; `dump`
// writes a node tree (Automation::Dump) to the output, standard output unless SetOutput says.
// SECONDS of virtual time run from 0 to 86400 (a day).
// The first failing command stops the run with one line: "FILE:LINE: COMMAND: what was found",
// quoting at most 200 characters of the line.
class ScriptRunner {
 public:
  ScriptRunner(Automation& automation, std::filesystem::path shotsFolder);

  Automation::Failure RunFile(const std::filesystem::path& script);
  Automation::Failure Run(std::string_view text, std::string_view sourceName);
  // One line without its location prefix in the failure.
  Automation::Failure RunLine(std::string_view line);
  int CommandsRun() const { return commands_; }
  void SetOutput(std::ostream& out) { out_ = &out; }

 private:
  Automation::Failure RunCommand(std::string_view command, std::string_view args);
  Automation::Failure RunNodeCommand(std::string_view command, std::string_view node,
                                     std::string_view args);

  Automation& automation_;
  std::filesystem::path shots_;
  int commands_ = 0;
  std::ostream* out_;
};

}  // namespace Engine
