# Build options and the helper functions every folder uses to declare its targets.
#
# Four kinds of tree are configured from this one source tree:
#   native  g++, sanitizers on (TARVEK_SANITIZE): portable libraries and their GoogleTest tests;
#   win     MinGW-w64 cross build (cmake/mingw64.cmake): everything, tests run under Wine;
#   fuzz    clang with libFuzzer (TARVEK_FUZZ): portable libraries and the fuzz targets only;
#   bench   g++ release without sanitizers (TARVEK_BENCH): portable libraries and benchmarks.

option(TARVEK_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(TARVEK_FUZZ "Build the libFuzzer targets (clang)" OFF)
option(TARVEK_BENCH "Build the Google Benchmark programs" OFF)
option(TARVEK_WERROR "Treat compiler warnings as errors (./test.sh's trees)" OFF)
set(TARVEK_FUZZ_SECONDS 8 CACHE STRING "How long each fuzz target runs as a test")

set(TARVEK_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # User-visible texts are written in UTF-8 sources and stored in GBK, as the ANSI APIs expect.
  add_compile_options(-fexec-charset=GBK)
endif()
add_compile_options(-Wall -Wextra)
if(TARVEK_WERROR)
  add_compile_options($<$<COMPILE_LANGUAGE:C,CXX>:-Werror>)
endif()

if(TARVEK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TARVEK_FUZZ)
  # An undefined-behaviour report aborts the run like a memory fault, so the fuzz test fails.
  add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# GoogleTest from Debian's sources, built in this tree with this tree's flags.
set(TARVEK_HAVE_GTEST OFF)
if(BUILD_TESTING AND NOT TARVEK_FUZZ AND NOT TARVEK_BENCH)
  set(TARVEK_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${TARVEK_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(TARVEK_HAVE_GTEST ON)
endif()

# A static library of portable code (no <windows.h>), built in every tree.
#   tarvek_portable_library(name SOURCES a.cpp ... [LIBS dep ...])
function(tarvek_portable_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC tarvek_shared ${ARG_LIBS})
endfunction()

# Wine tests (win tree): every test program runs in a Wine environment of its own (prefix,
# registry, wineserver, display and its focus; tools/with-wine.sh), so CTest runs them side by
# side without locks. Each environment is a copy of one template prefix, which the fixture
# wine_prefix prepares once per CTest run.
set(TARVEK_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine-template)
if(WIN32 AND BUILD_TESTING)
  add_test(NAME wine_prefix_template
           COMMAND bash ${TARVEK_ROOT}/tools/with-wine.sh --template ${TARVEK_WINE_TEMPLATE})
  set_tests_properties(wine_prefix_template PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300)
  add_test(NAME wine_prefix_template_removed
           COMMAND ${CMAKE_COMMAND} -E rm -rf ${TARVEK_WINE_TEMPLATE})
  set_tests_properties(wine_prefix_template_removed PROPERTIES FIXTURES_CLEANUP wine_prefix)
endif()

# Marks a test that runs under Wine (through the emulator or tools/with-wine.sh): it copies the
# template prefix.
#   tarvek_wine_test(test_name)
function(tarvek_wine_test name)
  set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT TARVEK_WINE_TEMPLATE=${TARVEK_WINE_TEMPLATE})
  set_property(TEST ${name} APPEND PROPERTY FIXTURES_REQUIRED wine_prefix)
endfunction()

# A GoogleTest executable registered as one CTest test. In the win tree CMake runs it through
# the Wine emulator (tools/wine-exec.sh); portable tests therefore run natively and under Wine.
#   tarvek_test(name SOURCES a.cpp ... [LIBS dep ...] [NATIVE_ONLY])
function(tarvek_test name)
  cmake_parse_arguments(ARG "NATIVE_ONLY" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARVEK_HAVE_GTEST)
    return()
  endif()
  if(ARG_NATIVE_ONLY AND WIN32)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  if(WIN32)
    tarvek_wine_test(${name})
  endif()
endfunction()

# A libFuzzer target, run for TARVEK_FUZZ_SECONDS as a CTest test over its seed corpus (copied
# to a scratch folder, so the committed corpus never grows). Only in the fuzz tree.
#   tarvek_fuzzer(name SOURCES a.cpp ... [LIBS dep ...] [CORPUS dir])
function(tarvek_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT TARVEK_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -E env bash ${TARVEK_ROOT}/tools/run-fuzzer.sh
                   $<TARGET_FILE:${name}> ${TARVEK_FUZZ_SECONDS} ${scratch} ${ARG_CORPUS})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS fuzz)
endfunction()

# A Google Benchmark program (Debian's libbenchmark-dev). Only in the bench tree.
#   tarvek_benchmark(name SOURCES a.cpp ... [LIBS dep ...])
function(tarvek_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT TARVEK_BENCH)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# One CTest test per case of a Wine test script, each in a Wine environment of its own:
# name.<case> runs "script --case <case> ARG ...". The cases are what the script prints with
# --list-cases, read when the tree is configured (and again whenever the script changes). COST
# (seconds, roughly) lets the longer tests start first before CTest has timed them.
#   tarvek_wine_script_tests(name script.py COST seconds ARGS arg ...)
function(tarvek_wine_script_tests name script)
  cmake_parse_arguments(ARG "" "COST" "ARGS" ${ARGN})
  find_package(Python3 3.8 REQUIRED COMPONENTS Interpreter)
  execute_process(COMMAND ${Python3_EXECUTABLE} -B ${script} --list-cases
                  OUTPUT_VARIABLE listed RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${script} --list-cases failed")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  string(STRIP "${listed}" listed)
  string(REPLACE "\n" ";" cases "${listed}")
  foreach(case ${cases})
    add_test(NAME ${name}.${case}
             COMMAND bash ${TARVEK_ROOT}/tools/with-wine.sh
                     ${Python3_EXECUTABLE} ${script} --case ${case} ${ARG_ARGS})
    set_tests_properties(${name}.${case} PROPERTIES
      TIMEOUT 600
      COST ${ARG_COST}
      ENVIRONMENT "PYTHONDONTWRITEBYTECODE=1")
    tarvek_wine_test(${name}.${case})
  endforeach()
endfunction()

# Adds the listed subfolders that have a CMakeLists.txt (folders appear as their parts are built).
#   tarvek_add_subdirectories(a b ...)
function(tarvek_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/ComDll.cmake)
