/*
 * Runs a child program whose input, output and error streams are all one socket. The constructor
 * starts it, Write and ReadLine talk to it, and Finish closes the socket and collects the exit
 * status, which the destructor does if nobody has.
 */
#include "bake/framework/program.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace bake {

Program::Program(const std::vector<std::string>& command)
{
    // A socket rather than pipes: writing to a program that has died is then an error and not a signal.
    std::array<int, 2> ends{};
    // Close-on-exec keeps both ends out of other children, which could otherwise hold the
    // connection open. The copies that dup2 makes below lack the flag, so this child keeps its
    // three streams.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0)
        throw std::runtime_error("cannot connect to " + command.front());
    _socket = ends[0];

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
    const int error = posix_spawnp(&_process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the child's end, ReadLine would never see the end of the output.
    close(ends[1]);
    if (error != 0) {
        // No destructor runs after a constructor throws, so the socket is closed by hand.
        close(_socket);
        throw std::runtime_error(fmt::format("cannot start {}; run tools/setup.sh", command.front()));
    }
}

Program::~Program()
{
    if (_socket >= 0)
        Finish();
}

void Program::Write(std::string_view text)
{
    if (send(_socket, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text))
        throw std::runtime_error("an outside program ended early");
}

std::optional<std::string> Program::ReadLine()
{
    std::array<char, 4096> chunk{};
    while (_unread.find('\n') == std::string::npos) {
        const ssize_t count = read(_socket, chunk.data(), chunk.size());
        // A last line without a break is handed out as it is, and the next call returns nothing.
        if (count <= 0)
            return _unread.empty() ? std::nullopt : std::optional(std::exchange(_unread, {}));
        _unread.append(chunk.data(), static_cast<size_t>(count));
    }
    // From "ab\ncd" this returns "ab\n" and keeps "cd" for the next call.
    std::string line = _unread.substr(0, _unread.find('\n') + 1);
    _unread.erase(0, line.size());
    return line;
}

bool Program::Finish()
{
    close(std::exchange(_socket, -1));
    int status = 0;
    return waitpid(_process, &status, 0) == _process && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Program::Run(const std::vector<std::string>& command)
{
    Program program(command);
    // Closes only the sending half: the program sees the end of its input, while its output can
    // still be read.
    shutdown(program._socket, SHUT_WR);
    std::string printed;
    while (const std::optional<std::string> line = program.ReadLine())
        printed += *line;
    if (!program.Finish())
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), printed.substr(0, printed.find('\n'))));
    return printed;
}

} // namespace bake
