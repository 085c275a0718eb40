/*
 * Forks a child for each index and learns how it ended only from its wait status, so the exit code
 * is all that comes back: zero for success, JobFailed for a job that returned false, anything else
 * a crash.
 */
#include "playtest/processes.h"

#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace playtest {
namespace {

/// Processor time, which a busy machine does not stretch.
constexpr rlim_t MostSecondsOfAJob = 600;
/// Apart from the codes with which the sanitizers end a process.
constexpr int JobFailed = 3;

[[noreturn]] void RunJobAndExit(const std::function<bool(size_t)>& job, size_t index)
{
    // The soft limit raises SIGXCPU, which by default ends the process and is reported as a
    // signal; the hard limit, a second later, kills one that survives it.
    const rlimit limit{MostSecondsOfAJob, MostSecondsOfAJob + 1};
    setrlimit(RLIMIT_CPU, &limit);
    try {
        std::exit(job(index) ? EXIT_SUCCESS : JobFailed);
    } catch (const std::exception& error) {
        // Exits with 1 rather than JobFailed, so the parent both counts and reports it.
        fmt::print(stderr, "{}\n", error.what());
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

size_t RunInProcesses(size_t count, int atOnce, const std::function<bool(size_t)>& job,
                      const std::function<void(size_t, std::string_view)>& reportCrash)
{
    std::map<pid_t, size_t> running;
    size_t failures = 0;
    // With three jobs and `atOnce` 2, job 2 starts only after a wait has removed job 0 or 1.
    for (size_t next = 0; next < count || !running.empty();) {
        if (next < count && std::ssize(running) < atOnce) {
            std::fflush(nullptr); // Or the child would print it again.
            const pid_t child = fork();
            if (child < 0)
                throw std::system_error(errno, std::generic_category(), "cannot start a process");
            // Never returns, or the child would go on forking jobs from this loop.
            if (child == 0)
                RunJobAndExit(job, next);
            running[child] = next++;
            continue;
        }

        int status = 0;
        const pid_t child = wait(&status);
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "cannot wait for a process");
        // Children end in any order; the pid leads back to the job.
        const size_t index = running.extract(child).mapped();
        failures += status != 0;
        if (WIFSIGNALED(status))
            reportCrash(index, strsignal(WTERMSIG(status)));
        else if (status != 0 && WEXITSTATUS(status) != JobFailed)
            reportCrash(index, fmt::format("exit code {}", WEXITSTATUS(status)));
    }
    return failures;
}

} // namespace playtest
