/*
 * Runs a command in a forked child and follows it with waitpid. The child goes into Become, which
 * sets up its output, environment and socket filter and ends in the new program or in _exit. In
 * the parent, the calls that ask, signal or wait go through Reap, which stores the outcome once;
 * after that the id is not used again, since the system may give it to another process.
 */
#include "robustness/process.h"

#include "engine/platform/files.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tests {
namespace {

constexpr int CouldNotStart = 127;

bool ForbidInternetSockets()
{
    // Jump offsets count the instructions to skip: a call other than socket skips 4 and lands on
    // ALLOW, while AF_INET skips 1 and lands on KILL.
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{.len = std::size(rules), .filter = rules};
    // Without no_new_privs the kernel refuses a filter from an unprivileged process.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) == 0;
}

[[noreturn]] void Become(std::vector<std::string> command, Process::Options options, const std::string& outputFile)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    for (std::string& variable : options.Environment) {
        // putenv keeps the pointer itself, which holds because options is this function's own copy
        // and it never returns.
        if (variable.find('=') != std::string::npos)
            putenv(variable.data());
        else
            unsetenv(variable.c_str());
    }

    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (options.MayUseNetwork || ForbidInternetSockets())
        execvp(arguments[0], arguments.data());
    perror(arguments[0]);
    // Unlike exit, this skips the exit handlers and buffered output inherited from the test
    // program.
    _exit(CouldNotStart);
}

} // namespace

Process::Process(std::vector<std::string> command, const Options& options) : _id(fork())
{
    if (_id < 0)
        throw std::runtime_error("Cannot start " + command.at(0));
    if (_id == 0)
        Become(std::move(command), options, OutputFile());
}

Process::~Process()
{
    Send(SIGKILL);
    Wait();
}

bool Process::IsRunning()
{
    Reap(WNOHANG);
    return !_outcome;
}

void Process::Send(int signal)
{
    if (IsRunning())
        kill(_id, signal);
}

int Process::Wait()
{
    while (!_outcome)
        Reap(0);
    return *_outcome;
}

std::string Process::Output() const
{
    return engine::Files::Read(OutputFile()).value_or("");
}

void Process::Reap(int flags)
{
    // With WNOHANG, waitpid gives 0 while the child runs, so nothing is stored. Exit code 3
    // becomes 3, and SIGKILL becomes -9.
    if (int status = 0; !_outcome && waitpid(_id, &status, flags) == _id)
        _outcome = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace tests
