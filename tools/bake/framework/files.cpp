/*
 * Reads, writes and hashes whole files. Each write goes to a draft next to its target and is then
 * renamed over it, which replaces the target in one step.
 */
#include "bake/framework/files.h"

#include "engine/formats/crypto.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace bake {

std::string ReadFile(const std::string& path)
{
    std::optional<std::string> bytes = engine::Files::Read(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path);
    return std::move(*bytes);
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    static std::atomic<unsigned> draftCount;
    // Process and count keep drafts of the same path apart: process 812 writes "a.txt.812-0.tmp",
    // then "a.txt.812-1.tmp".
    const std::string draft = fmt::format("{}.{}-{}.tmp", path, getpid(), draftCount++);
    // Made absolute because a bare "a.txt" has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());

    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    // Tested after closing, since buffered bytes may fail to reach the disk only then.
    if (!file) {
        std::filesystem::remove(draft);
        throw std::runtime_error("cannot write " + path);
    }
    std::filesystem::rename(draft, path);
}

void WriteFileIfChanged(const std::string& path, std::string_view bytes)
{
    // A missing file differs even from empty bytes, so it gets written.
    if (engine::Files::Read(path) != bytes)
        WriteFile(path, bytes);
}

std::string UserCacheFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return fmt::format("{}/tumo", cache);
    if (const char* home = std::getenv("HOME"); home && *home)
        return fmt::format("{}/.cache/tumo", home);
    throw std::runtime_error("neither XDG_CACHE_HOME nor HOME is set");
}

std::string HashOf(std::string_view bytes)
{
    constexpr size_t BytesKept = 16;
    return engine::ToHex(engine::Digest(engine::HashAlgorithm::Sha256, bytes).substr(0, BytesKept));
}

} // namespace bake
