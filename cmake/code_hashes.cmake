# A script: writes to OUTPUT the definition of bake::CodeHashes(), a hash of each file that may shape a baked asset.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/tools/bake/* ${ROOT}/src/engine/*)
list(FILTER files INCLUDE REGEX "\\.(cpp|h)$")
foreach(file IN LISTS files)
    file(SHA1 ${ROOT}/${file} hash)
    string(APPEND rows "        {\"${file}\", \"${hash}\"},\n")
endforeach()
file(WRITE ${OUTPUT} "#include \"bake/framework/code_hashes.h\"

std::span<const bake::CodeHash> bake::CodeHashes()
{
    static constexpr CodeHash Files[] = {\n${rows}    };
    return Files;
}
")
