#!/usr/bin/env bash
# Installs whatever of packages.txt, and of the prop pictures, is missing. Does nothing when all is there.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
installed=$(dpkg-query --show --showformat='${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii //p')
for package in $(grep -v '^#' packages.txt); do
    # Node.js from other sources brings its own npm, and conflicts with Debian's.
    if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
    grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing ${missing[*]}"
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing these needs root. As root, run: apt-get install ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

props_version=1.2.9
props=${XDG_CACHE_HOME:-$HOME/.cache}/tumo/npm
if ! grep -qs "\"version\": \"$props_version\"" "$props/node_modules/@iconify-json/noto/package.json"; then
    echo "Installing the prop pictures"
    mkdir -p "$props"
    npm install --prefix "$props" --ignore-scripts --no-audit --no-fund "@iconify-json/noto@$props_version"
fi
