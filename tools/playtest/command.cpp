/*
 * Collects subcommands as they register, by way of RegisterCommand, in one map that RunCommandLine
 * later reads. It makes a CLI11 subcommand of each entry, parses the arguments and runs the body
 * of the one chosen.
 */
#include "playtest/command.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace playtest {
namespace {

struct RegisteredCommand {
    const char* Description;
    CommandDeclaration Declare;
};

std::map<std::string, RegisteredCommand>& RegisteredCommands()
{
    // Built on first use, so that a static initialiser in another file can register before this
    // file's own statics are set up.
    static std::map<std::string, RegisteredCommand> commands;
    return commands;
}

} // namespace

bool RegisterCommand(const char* name, const char* description, CommandDeclaration declare)
{
    return RegisteredCommands().try_emplace(name, RegisteredCommand{description, declare}).second;
}

int RunCommandLine(int argumentCount, char** arguments)
{
    CLI::App program("Plays Tumo and takes pictures of it, without a window.");
    program.require_subcommand(1);
    std::map<const CLI::App*, CommandBody> bodies;
    for (const auto& [name, registered] : RegisteredCommands()) {
        CLI::App* command = program.add_subcommand(name, registered.Description);
        bodies[command] = registered.Declare(*command);
    }

    try {
        program.parse(argumentCount, arguments);
        return bodies.at(program.get_subcommands().front())();
    } catch (const CLI::ParseError& error) {
        // This handler must stand before the general one, as ParseError is itself a
        // std::exception. A request for help arrives here too, and exits with 0.
        return program.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tumo-playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

} // namespace playtest
