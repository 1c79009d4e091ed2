#!/usr/bin/env bash
# Fails when a C++ source under version control is not laid out as .clang-format says.
set -euo pipefail
cd "$1"
files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || find src app cli tests bench tools -name '*.cpp' -o -name '*.h')
clang-format --dry-run --Werror $files
