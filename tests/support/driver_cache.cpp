#include "engine/platform/temporary_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

// The graphics driver keeps its compiled shaders in the account's home, whatever HOME says, and it loads once a
// process, so a test's own home folder cannot hold them: before any test, they go to a folder of the program's own.
namespace tests {
namespace {

class DriverCache final : public testing::Environment {
public:
    void SetUp() override
    {
        _folder = std::make_unique<engine::TemporaryFolder>();
        setenv("MESA_SHADER_CACHE_DIR", _folder->Path().c_str(), 1);
    }

    void TearDown() override { _folder.reset(); }

private:
    std::unique_ptr<engine::TemporaryFolder> _folder;
};

[[maybe_unused]] testing::Environment* const Registered = testing::AddGlobalTestEnvironment(new DriverCache);

} // namespace
} // namespace tests
