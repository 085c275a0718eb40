#include "engine/platform/temporary_folder.h"
#include "playtest/command.h"

#include <cstdlib>

int main(int argumentCount, char** arguments)
{
    // Each play has a home folder of its own, but the graphics driver loads once a process, and would keep its
    // compiled shaders in the account's home whatever HOME says: they go to a folder of the run's own.
    const engine::TemporaryFolder driverCache;
    setenv("MESA_SHADER_CACHE_DIR", driverCache.Path().c_str(), 1);
    return playtest::RunCommandLine(argumentCount, arguments);
}
