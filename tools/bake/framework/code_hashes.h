#pragma once

#include <span>
#include <string_view>

namespace bake {

struct CodeHash {
    std::string_view Path;
    std::string_view Hash;
};

/// The files of tools/bake and src/engine as they were when this program was built (cmake/code_hashes.cmake writes
/// the definition). Reading them from disk instead would let a stale program file old results under new keys.
std::span<const CodeHash> CodeHashes();

} // namespace bake
