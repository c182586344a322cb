# One static library per layer, its sources found by glob so that a new file needs no edit here.

add_library(qvn_options INTERFACE)
target_compile_options(qvn_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(QVN_WERROR)
  target_compile_options(qvn_options INTERFACE -Werror)
endif()
# GCC 12 warns of out-of-bounds, overflowing or overlapping copies inside std::string's
# operator+ where none is possible (its inlining differs with a precompiled header, so the
# warnings come and go from file to file); the sanitized tree checks bounds at run time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(qvn_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-restrict)
  # At -O3 (the benchmarks' build) its flow warnings also see null pointers, empty copies and
  # unset std::optional payloads on paths inlined from the engine's getters, std::vector and the
  # hot-patch argument stores that no caller takes.
  target_compile_options(qvn_options INTERFACE
    $<$<CONFIG:Release>:-Wno-null-dereference -Wno-stringop-overread -Wno-maybe-uninitialized>)
endif()
if(QVN_SANITIZE)
  # No function-type check: clang 14 cannot emit its data for some coroutine frames ("Cannot
  # represent a difference across sections").
  # No stack-use-after-return code: it only acts with ASAN_OPTIONS=detect_stack_use_after_return=1,
  # which the test runs do not set, and it costs 4% of the build (a feature-test batch).
  target_compile_options(qvn_options INTERFACE -fsanitize=address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined -fsanitize-address-use-after-return=never)
  target_link_options(qvn_options INTERFACE -fsanitize=address,undefined)
endif()
if(QVN_TSAN)
  target_compile_options(qvn_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(qvn_options INTERFACE -fsanitize=thread)
endif()

# Debug information of RelWithDebInfo trees. Line tables are what stack traces, sanitizer
# reports and stepping by line need; full information (variables and types) costs a third of
# the build time of template-heavy files. -DQVN_DEBUG_INFO=full to inspect variables.
set(QVN_DEBUG_INFO lines CACHE STRING "Debug information of RelWithDebInfo builds: lines or full")
set_property(CACHE QVN_DEBUG_INFO PROPERTY STRINGS lines full)
if(QVN_DEBUG_INFO STREQUAL "lines")
  target_compile_options(qvn_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-g1>)
endif()

# Optimisation of the trees that run the tests. The sanitized tree checks the code unoptimised:
# the sanitizers find the same faults there (no access is optimised away), and instrumented
# code builds in a third of the time at -O0. The fuzz and TSan trees keep the code under test
# optimised, for speed; the fuzz tree's test code (the seeds' writer) is not fuzzed. In the plain
# tree, test code runs small inputs: -Og compiles in half the time of -O2; the code under test
# too is optimised at -Og, which compiles in a third less time than -O2 (an eighth less than
# -O1) and still runs optimised code, with gcc's flow warnings (the client of `./dev run` too).
# Speed is measured in the benchmarks' own tree (-O3).
add_library(qvn_test_options INTERFACE)
if(QVN_FUZZ)
  target_compile_options(qvn_test_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-O0>)
elseif(QVN_SANITIZE)
  target_compile_options(qvn_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-O0>)
elseif(QVN_TSAN)
  target_compile_options(qvn_test_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-Og>)
else()
  target_compile_options(qvn_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-Og>)
endif()
# Test code carries no debug information with line tables: its failures name their file and line
# themselves, and a sanitizer's or the log's stack trace still names the test's functions (from
# the symbol table) and gives file and line for the code under test. It saves a tenth of a test
# batch's compile with clang and the sanitizers, 3% with gcc. -DQVN_TEST_LINE_TABLES=ON for lines.
option(QVN_TEST_LINE_TABLES "Line tables for test code too (with QVN_DEBUG_INFO=lines)" OFF)
if(QVN_DEBUG_INFO STREQUAL "lines" AND NOT QVN_TEST_LINE_TABLES)
  target_compile_options(qvn_test_options INTERFACE $<$<CONFIG:RelWithDebInfo>:-g0>)
endif()

# Precompiled headers: the standard headers most files include and, from the core layer up,
# the hot-patch header that every patchable class includes; for the tests, GoogleTest too. Each
# set is compiled once per tree, by one target, and reused by the others (their options agree).
set(QVN_PCH_STD <algorithm> <any> <atomic> <chrono> <cstdint> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>)
set(QVN_PCH_CORE ${QVN_PCH_STD} "${PROJECT_SOURCE_DIR}/src/core/Hotfix.h")
set(QVN_PCH_TEST ${QVN_PCH_STD} <gtest/gtest.h> <gmock/gmock.h>)
# Clang stamps a precompiled header with the times of its headers; without the stamp a header
# ccache hands back from its cache is as good as one just built.
target_compile_options(qvn_options INTERFACE "$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")

# Unity builds: a layer's or test binary's files compile in batches, each batch one translation
# unit, so that the headers they share are read once a batch instead of once a file. A file's
# local helpers (anonymous namespace, static) must then have names of their own within its
# target. -DQVN_UNITY=OFF compiles file by file (a file's own includes are checked that way).
option(QVN_UNITY "Compile each target's files in batches" ON)
set(QVN_UNITY_BATCH 16 CACHE STRING "Files per batch of a unity build")
function(qvn_unity target)
  if(QVN_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QVN_UNITY_BATCH})
  endif()
endfunction()

# qvn_layer(<name> DIRS <dir>... [EXCLUDE <dir>...] [DEPS <target>...])
# Collects every .cpp under the given folders of src/, minus the excluded sub-folders.
function(qvn_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/src/${ex}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  qvn_unity(${name})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC qvn_options ${L_DEPS})
endfunction()

# qvn_tests(<name> [WHOLE] DIRS <dir>... [EXCLUDE <dir or file>...] DEPS <target>...)
# One test binary per layer: every .cpp under the given folders of tests/, linked with
# tests/support. Each test is its own CTest test, except with WHOLE: the binary is one CTest
# test, for thousands of pure, sub-millisecond cases whose process starts would cost more than
# the cases themselves.
# FILTER: a GoogleTest filter of the cases that become CTest tests (not with WHOLE).
function(qvn_tests name)
  cmake_parse_arguments(T "WHOLE" "FILTER" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS T_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS T_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/${ex}(/|$)")
  endforeach()
  add_executable(${name} ${sources})
  qvn_unity(${name})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE qvn_options qvn_test_options qvn_test_support ${T_DEPS} GTest::gmock
    GTest::gtest_main)
  if(T_WHOLE)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QVN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  else()
    # The label is the binary's name, so that a run can take one binary's tests (`ctest -L`).
    set(filter)
    if(T_FILTER)
      set(filter TEST_FILTER "${T_FILTER}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES ${filter}
      PROPERTIES TIMEOUT 120 LABELS ${name} ENVIRONMENT "QVN_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
endfunction()
