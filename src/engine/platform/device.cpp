/*
 * Answers questions about the machine from Linux's own sources: files, uname, environment
 * variables and sysconf. Nothing is cached, so each call asks the system anew.
 */
#include "engine/platform/device.h"

#include "engine/formats/crypto.h"
#include "engine/formats/pattern.h"
#include "engine/platform/product.h"

#include <fmt/core.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace engine {
namespace {

std::string FirstLineOf(const char* path)
{
    std::string line;
    // A file that is missing or cannot be read leaves the line empty, which callers take as their
    // cue to fall back.
    std::getline(std::ifstream(path), line);
    return line;
}

utsname KernelFacts()
{
    utsname facts{};
    uname(&facts);
    return facts;
}

} // namespace

std::string Device::Identifier()
{
    // In bytes of the hash; each becomes two hexadecimal digits, 32 in all.
    constexpr std::size_t Size = 16;
    std::string machine = FirstLineOf("/etc/machine-id");
    if (machine.empty())
        machine = KernelFacts().nodename;
    // The machine's own id is confidential, so only a hash that is particular to this application leaves it.
    return ToHex(Digest(HashAlgorithm::Sha256, Product::Id + machine).substr(0, Size));
}

std::string Device::Model()
{
    const std::string model = FirstLineOf("/sys/class/dmi/id/product_name");
    return model.empty() ? "PC" : model;
}

std::string Device::OperatingSystem()
{
    const utsname facts = KernelFacts();
    const std::string_view release = facts.release;
    // Cuts the release at its first character that is neither digit nor dot: "6.1.0-18-amd64"
    // becomes "6.1.0".
    return fmt::format("{} {}", facts.sysname, release.substr(0, release.find_first_not_of("0123456789.")));
}

std::string Device::Locale()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const auto name = Pattern("^([a-z]{2,3})(?:_([A-Z]{2}))?(?:[.@]|$)").FirstIn(value);
        // The first variable that is set decides, even if it names no language: "C" ends the
        // search, and the default is returned.
        if (!name)
            break;
        // "de_AT.UTF-8" gives "de-AT", and a bare "eo" stays "eo".
        return name->Groups[1].empty() ? name->Groups[0] : name->Groups[0] + "-" + name->Groups[1];
    }
    return "en-US";
}

int Device::ProcessorCount()
{
    return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

int Device::MemoryMegabytes()
{
    // Multiplied as long before narrowing: 4194304 pages of 4096 bytes give 16384.
    return static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE)) >> 20);
}

} // namespace engine
