#!/usr/bin/env bash
# Builds the whole project with AddressSanitizer (with leak detection) and
# UndefinedBehaviorSanitizer into build-asan/ and runs every test there. Any report fails the
# test that caused it. Leaks are reported for the project's own code; scripts/lsan.supp holds
# back only allocations that libraries outside the project keep to the end on purpose.
#   scripts/sanitize.sh        (after scripts/setup.sh has installed the packages)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
say() { echo "tensario: $*" >&2; }

export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

# ccache, when there, keeps a second run short.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=$root
fi
# Optimised a little, so that the suite runs in reasonable time, with line numbers in the
# reports. Warnings are the Release build's business: GCC warns falsely about instrumented code.
say "configuring the sanitizer build in build-asan/"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DTENSARIO_SANITIZE=ON "${launcher[@]}" >/dev/null
say "building with the sanitizers (output in build-asan/build.log)"
if ! cmake --build build-asan -j"$(nproc)" >build-asan/build.log 2>&1; then
  tail -n 40 build-asan/build.log >&2
  say "the sanitizer build failed; the whole output is in build-asan/build.log"
  exit 1
fi
cd build-asan
ctest --output-on-failure --timeout 600 -j"$(nproc)"
