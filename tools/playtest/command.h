#pragma once

#include <functional>

namespace CLI {
class App;
}

/// Adds a subcommand to tumo-playtest, from the file that implements it.
#define REGISTER_COMMAND(name, description, Declare)                                                                   \
    [[maybe_unused]] static const bool Declare##IsRegistered = ::playtest::RegisterCommand(name, description, Declare)

namespace playtest {

/// Does what was asked, and gives the program's exit code. An exception is printed, and is a failure.
using CommandBody = std::function<int()>;
/// Adds a subcommand's options, and gives what is to run once they are parsed.
using CommandDeclaration = CommandBody (*)(CLI::App& command);

bool RegisterCommand(const char* name, const char* description, CommandDeclaration declare);

int RunCommandLine(int argumentCount, char** arguments);

} // namespace playtest
