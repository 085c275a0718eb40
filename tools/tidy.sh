#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools, or over the batches whose names match the pattern. It takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-tidy >/dev/null || { echo "This needs Debian's package clang-tidy." >&2; exit 2; }
[ -f build/build.ninja ] || cmake --preset default

# The precompiled headers are g++'s own, so clang is told to read them as text.
database=build/tidy
mkdir -p $database
sed -E 's/-Winvalid-pch//; s/-include ([^ ]*)\.hxx/-include \1.hxx.cxx.h/; s/-Werror//' build/compile_commands.json \
    >$database/compile_commands.json
for header in build/CMakeFiles/*_flavour.dir/cmake_pch.hxx; do cp "$header" "$header.cxx.h"; done

sed -n 's/^ *"file": "\(.*\)".*/\1/p' $database/compile_commands.json | grep -Ev 'tests[_/]|cmake_pch|empty' |
    grep -E "${1:-.}" | xargs -P "${JOBS:-$(nproc)}" -n 1 clang-tidy --quiet -p $database
