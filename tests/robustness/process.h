#pragma once

#include "support/engine_test.h"

#include <sys/types.h>

namespace tests {

/// Another program, which is killed when this goes. It is also killed, by SIGSYS, the moment that it or a child of its
/// asks for an internet socket, unless it is allowed one.
class Process {
public:
    struct Options {
        /// "NAME=value" sets a variable, and "NAME" removes it.
        std::vector<std::string> Environment = {};
        bool MayUseNetwork = false;
    };

    Process(std::vector<std::string> command, const Options& options);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    void Send(int signal);
    /// Waits for the end, and gives the exit code, or minus the signal that ended it.
    int Wait();
    /// What it has written so far, on both streams.
    std::string Output() const;

private:
    void Reap(int flags);
    std::string OutputFile() const { return _folder.Path() + "/output"; }

    TemporaryFolder _folder;
    pid_t _id = 0;
    std::optional<int> _outcome;
};

} // namespace tests
