#pragma once

#include "support/engine_test.h"

// What tests against real servers on this machine have in common.
namespace tests {

/// Runs frames at their real pace, which leaves a server time to answer. False when the time ran out first.
bool WaitFor(const std::function<bool()>& condition, float maxSeconds = 20);

template <class T>
engine::Routine KeepOutcome(engine::Task<T> task, engine::Future<T> outcome)
{
    try {
        outcome.Set(co_await task);
    } catch (...) {
        outcome.Fail(std::current_exception());
    }
}

template <class T>
engine::Future<T> Start(engine::Task<T> task)
{
    const engine::Future<T> outcome;
    engine::StartRoutine(engine::Owner::Process(), KeepOutcome(std::move(task), outcome));
    return outcome;
}

/// Runs a task at the real pace, and gives its result or throws its exception.
template <class T>
T Finish(engine::Task<T> task)
{
    const engine::Future<T> outcome = Start(std::move(task));
    WaitFor([&] { return outcome.IsReady(); });
    return outcome.Get();
}
void Finish(engine::Routine routine);

/// "127.0.0.1:<port>", where connections are refused.
std::string ClosedPort();

/// A fresh self-signed certificate for "localhost". Nobody trusts it until `Trust`, or after it is gone.
class TestCertificate {
public:
    TestCertificate();
    ~TestCertificate();

    void Trust() const;
    std::string CertificateFile() const { return _folder.Path() + "/certificate.pem"; }
    std::string KeyFile() const { return _folder.Path() + "/key.pem"; }

private:
    TemporaryFolder _folder;
};

} // namespace tests
