#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the batches whose names match the pattern. It takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-tidy >/dev/null || { echo "This needs Debian's package clang-tidy." >&2; exit 2; }
[ -f build/build.ninja ] || cmake --preset default

# The precompiled headers are g++'s own, so clang is told to read them as text. GLM_FORCE_CTOR_INIT goes because it
# gives vectors a copy constructor, and so makes two floats look dear to pass by value.
database=build/tidy
mkdir -p $database
sed -E 's/-Winvalid-pch//; s/-include ([^ ]*)\.hxx/-include \1.hxx.cxx.h/; s/-Werror//; s/-DGLM_FORCE_CTOR_INIT//' \
    build/compile_commands.json >$database/compile_commands.json
for header in build/CMakeFiles/*_flavour.dir/cmake_pch.hxx; do cp "$header" "$header.cxx.h"; done

# A crash becomes a plain failure, after which xargs goes on with the other batches.
sed -n 's/^ *"file": "\(.*\)".*/\1/p' $database/compile_commands.json | grep -Ev 'tests[_/]|cmake_pch|empty|code_hashes' |
    grep -E "${1:-.}" |
    xargs -r -P "${JOBS:-$(nproc)}" -n 1 sh -c 'clang-tidy --quiet -p "$0" "$1" || { echo "Not clean: $1"; exit 1; }' $database
