#include "cli/command_line.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/no_screen_platform.h"
#include "cli/output.h"
#include "cli/usage.h"
#include "cli/working_files.h"
#include "config/config.h"
#include "console/crt.h"

namespace {

// Options the command does not take, repeats of single options, operands.
Outcome CheckOptions(const CommandInfo& c, const Invocation& inv) {
  const std::string name(c.name);
  for (const auto& [option, values] : inv.options) {
    if (!Takes(c, option)) return UsageFailure("option --" + option + " does not apply to " + name);
    if (values.size() > 1 && !(option == "dx" && c.severalDx))
      return UsageFailure("option --" + option + " given more than once");
  }
  if (static_cast<int>(inv.operands.size()) > c.maxOperands)
    return UsageFailure(name + ": unexpected argument " + inv.operands[static_cast<size_t>(c.maxOperands)]);
  return std::nullopt;
}

int Fail(const Failure& f) {
  std::fprintf(stderr, "selvcore: %s\n", f.message.c_str());
  return f.status;
}

}  // namespace

Outcome PrepareCalculation(const Invocation& inv, NamedStation& home) {
  if (auto f = LoadSettings()) return f;
  for (const std::string& report : LoadSettingsText()) std::fprintf(stderr, "selvcore: %s\n", report.c_str());
  // The model of the setting (now in force), unless the command line names one.
  if (inv.ephemeris) UseEphemeris(*inv.ephemeris, AppConfig().dut1);
  if (auto f = ReadHome(inv, home)) return f;
  return ReadBand(inv);
}

Outcome PrepareCalculation(const Invocation& inv) {
  NamedStation home;
  return PrepareCalculation(inv, home);
}

int RunCommandLine(int argc, const char* const* argv, int (*console)()) {
  Invocation inv;
  if (auto f = ReadInvocation(argc, argv, inv)) return Fail(*f);
  if (inv.help) {
    if (inv.command.empty()) {
      std::fputs(UsageText().c_str(), stdout);
      return 0;
    }
    const CommandInfo* c = FindCommand(inv.command);
    if (!c) return Fail(UsageFailure("unknown command " + inv.command + " (selvcore --help lists the commands)"));
    std::fputs(CommandHelp(*c).c_str(), stdout);
    return 0;
  }
  if (inv.version) {
    std::printf("selvcore %s\n", SELV_VERSION);
    return 0;
  }
  if (inv.dir && ::chdir(inv.dir->c_str()) != 0)
    return Fail(UsageFailure("-C " + *inv.dir + ": " + std::strerror(errno)));
  if (inv.command.empty()) {
    if (!inv.operands.empty()) return Fail(UsageFailure("unexpected argument " + inv.operands.front()));
    if (inv.ephemeris) return Fail(UsageFailure("--precise and --classic go with a command; the console program "
                                                "takes its model from SELVCORE.CFG"));
    return console();
  }
  const CommandInfo* c = FindCommand(inv.command);
  if (!c) return Fail(UsageFailure("unknown command " + inv.command + " (selvcore --help lists the commands)"));
  if (auto f = CheckOptions(*c, inv)) return Fail(*f);

  // A reader that goes away ends the output quietly instead of killing the program.
  ::signal(SIGPIPE, SIG_IGN);
  NoScreenPlatform platform;
  UsePlatform(platform);
  ResetConsole();
  const Outcome result = c->run(inv);
  Output& out = StandardOutput();
  out.Flush();
  if (result) return Fail(*result);
  if (out.Error()) return Fail(FileFailure(std::string("cannot write the output: ") + std::strerror(out.Error())));
  return 0;
}
