#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {

class IConfigsProvider;

/// A configuration record that puts the user into one group of a named test. A blank group takes no part.
class ISplitTest {
public:
    virtual ~ISplitTest() = default;
    virtual std::string SplitGroup() const = 0;
    virtual std::string SplitName() const = 0;
};

/// Null entries are passed over.
using SplitTests = std::vector<const ISplitTest*>;
/// Each test under the name of the user property that holds its group.
using SplitTestsByProperty = std::vector<std::pair<std::string, std::shared_ptr<const ISplitTest>>>;

class ITestEventManager {
public:
    virtual ~ITestEventManager() = default;
    virtual void SendEvent(const SplitTests& tests) = 0;
    /// Gives the name of the test whose group the property now holds; empty when it was unset.
    virtual std::string SetProperty(const std::string& propertyName, const SplitTests& tests) = 0;
};

/// Reports the first test that has a group to `Statistic`.
class DefaultTestEventManager final : public ITestEventManager {
public:
    void SendEvent(const SplitTests& tests) override;
    std::string SetProperty(const std::string& propertyName, const SplitTests& tests) override;
};

/// The service that tells analytics which groups the user is in.
class SplitTestsAnalytics {
public:
    explicit SplitTestsAnalytics(std::unique_ptr<ITestEventManager> testEventManager)
        : _testEventManager(std::move(testEventManager))
    {
    }

    void SendTestProperties(const SplitTestsByProperty& tests) const;
    /// For when a test's variant is really shown.
    void SendTestEvent(const SplitTests& tests) const;

private:
    std::unique_ptr<ITestEventManager> _testEventManager;
};

struct SplitTestsConfiguration {
    /// The tests that are reported as user properties at every launch. None is running.
    static SplitTestsByProperty GetTests(IConfigsProvider&) { return {}; }
};

} // namespace app
