# Whether this build carries libFuzzer's coverage and holds the fuzz targets (DECK61_FUZZ, clang).
if(DECK61_FUZZ AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(DECK61_FUZZ_BUILD ON)
else()
  set(DECK61_FUZZ_BUILD OFF)
endif()

# deck61_in_batches(<target> <files per batch> [<file names...>])
# The target's sources compiled in batches of the given size, one unit each; the named files of the
# calling folder on their own. Files with options of their own are never batched.
function(deck61_in_batches target size)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
    UNITY_BUILD_BATCH_SIZE ${size})
  foreach(file ${ARGN})
    set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/${file}
      TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

# deck61_library(<name> [DEPS <targets...>] [SUBDIRS <dirs...>] [EXCLUDE <file names...>]
#                 [PCH <headers...>] [ALONE <file names...>] [SEPARATE])
# A subsystem library made of every source file of the calling folder (not of its subfolders
# unless listed with SUBDIRS), with the headers under PCH precompiled once for all of its files.
# Folders that have no sources yet give an interface library, so later work only adds files.
# With DECK61_UNITY_LIBS its files are compiled in batches (see there); files named under ALONE
# are compiled on their own (their file-local names clash with another file's), with SEPARATE
# every file of the library.
function(deck61_library name)
  cmake_parse_arguments(ARG "SEPARATE" "" "DEPS;SUBDIRS;EXCLUDE;PCH;ALONE" ${ARGN})
  set(patterns *.cpp *.c *.h *.ui *.qrc)
  set(globs)
  foreach(p ${patterns})
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${p})
    foreach(sub ${ARG_SUBDIRS})
      list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/${p})
    endforeach()
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  foreach(ex ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "/${ex}$")
  endforeach()
  set(compiled ${sources})
  list(FILTER compiled INCLUDE REGEX "\\.(cpp|c)$")
  set(target deck61_${name})
  if(compiled)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    if(ARG_PCH)
      target_precompile_headers(${target} PRIVATE ${ARG_PCH})
    endif()
    if(DECK61_UNITY_LIBS AND NOT ARG_SEPARATE)
      # The headers (Qt's, the standard library's, the shared headers of the subsystem) took most
      # of a library file's compile time: a batch of files shares one parse and one object.
      deck61_in_batches(${target} ${DECK61_UNITY_LIB_BATCH} ${ARG_ALONE})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# deck61_without_meta_objects(<target>)
# Test and fuzz programs declare no Qt meta objects and use no forms of their own (the libraries'
# own are generated with the libraries): no moc and uic step for them, each of which cost a scan
# of the target's sources and a compiled unit, once per program. The pictures stay compiled in.
function(deck61_without_meta_objects target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF)
endfunction()

# deck61_test_flags(<target>)
# What every test executable is compiled with beyond the build's own flags. The precompiled headers
# are built once with these flags (deck61_test_header_owners) and taken by every test executable,
# so both must carry the same.
function(deck61_test_flags target)
  if(DECK61_UNITY_TESTS AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC takes a batched file for a header and warns of its file-local fixtures; in a batch the
    # file is still its own unit of meaning.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(DECK61_TEST_OPT)
    # The test code itself (fixtures, reference models, GoogleTest's and Qt's templates) at a lower
    # optimisation than the libraries it checks: its batches are most of the build's compile time.
    target_compile_options(${target} PRIVATE ${DECK61_TEST_OPT})
  endif()
  # libFuzzer's coverage counters are for the file readers; in the tests' own code they only
  # slowed the sanitizer suite.
  deck61_fuzz_coverage_only(${target})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gmock Qt5::Widgets Qt5::Test)
  target_compile_definitions(${target} PRIVATE
    DECK61_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
    DECK61_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    DECK61_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# deck61_test_header_owners()
# GoogleTest's headers, and Qt's for the executables whose tests include Qt, precompiled once for
# the whole suite (two small object libraries own them) instead of once per test executable: each
# of those took as long to build as a batch of tests.
function(deck61_test_header_owners)
  if(NOT DECK61_TEST_PCH)
    return()
  endif()
  set(headers <gtest/gtest.h> <algorithm> <cmath> <cstdio> <cstring> <functional> <map> <memory>
              <string> <vector>)
  foreach(kind plain qt)
    set(owner deck61_test_headers_${kind})
    add_library(${owner} OBJECT ${CMAKE_SOURCE_DIR}/tests/precompiled_headers.cpp)
    set_target_properties(${owner} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    deck61_test_flags(${owner})
    if(kind STREQUAL "qt")
      list(APPEND headers <QApplication> <QDir> <QFile> <QString> <QTemporaryDir> <QTest> <QWidget>)
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endforeach()
endfunction()

# deck61_test_precompiled_headers(<target> <sources...>)
# The target takes the suite's precompiled headers: those with Qt's where its tests include Qt.
function(deck61_test_precompiled_headers target)
  if(NOT DECK61_TEST_PCH)
    return()
  endif()
  set(owner deck61_test_headers_plain)
  foreach(source ${ARGN})
    file(STRINGS ${source} qt_includes REGEX "^#include <Q" LIMIT_COUNT 1)
    if(qt_includes)
      set(owner deck61_test_headers_qt)
      break()
    endif()
  endforeach()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# deck61_long_test(<target> <test name> <seconds normal> <seconds sanitizers>)
# A test that alone takes a large share of its executable's time runs as a CTest entry of its own,
# and the executable's shards leave it out: in a shard it made that shard the last one to end, with
# the other cores idle. The seconds (measured on one core) order the entries.
function(deck61_long_test target name normal sanitized)
  set_property(GLOBAL APPEND PROPERTY DECK61_LONG_${target} "${name}")
  set_property(GLOBAL PROPERTY DECK61_LONG_COST_${target}_${name} "${normal};${sanitized}")
endfunction()

# deck61_test_cost(<target> <seconds normal> <seconds sanitizers>)
# The measured time of the executable's tests that are not run on their own (on one core): its
# shards' cost, so that CTest starts the longest entries first.
function(deck61_test_cost target normal sanitized)
  set_property(GLOBAL PROPERTY DECK61_COST_${target} "${normal};${sanitized}")
endfunction()

# The seconds of a "normal;sanitizers" pair that apply to this build.
function(deck61_cost_of pair out)
  list(GET pair 0 normal)
  list(GET pair 1 sanitized)
  if(DECK61_SANITIZE)
    set(${out} ${sanitized} PARENT_SCOPE)
  else()
    set(${out} ${normal} PARENT_SCOPE)
  endif()
endfunction()

# deck61_test_entries(<target> <shards> <sources...>)
# Every test of the executable, in a few processes that share its tests out (under the sanitizers
# the start and leak check of a process cost more than most tests themselves), and each of its long
# tests in a process of its own. CTest runs higher costs first, so that no long entry starts last on
# a machine with few cores. A long test's entry fails when its name matches no test: a renamed test
# would otherwise leave both its own entry and the shards without it.
function(deck61_test_entries target shards)
  set(env "QT_QPA_PLATFORM=offscreen")
  get_property(long GLOBAL PROPERTY DECK61_LONG_${target})
  set(shard_filter "")
  foreach(name ${long})
    get_property(pair GLOBAL PROPERTY DECK61_LONG_COST_${target}_${name})
    deck61_cost_of("${pair}" cost)
    string(REPLACE "/" "_" entry ${name})
    add_test(NAME ${target}_${entry} COMMAND ${target})
    set_tests_properties(${target}_${entry} PROPERTIES COST ${cost}
      ENVIRONMENT "${env};GTEST_FILTER=${name};DECK61_EXPECT_TESTS=1")
    if(shard_filter)
      string(APPEND shard_filter ":${name}")
    else()
      set(shard_filter "-${name}")
    endif()
  endforeach()
  get_property(pair GLOBAL PROPERTY DECK61_COST_${target})
  if(pair)
    deck61_cost_of("${pair}" total)
    math(EXPR cost "(${total} + ${shards} - 1) / ${shards}")
  else()
    list(LENGTH ARGN cost)
  endif()
  if(shard_filter)
    list(APPEND env "GTEST_FILTER=${shard_filter}")
  endif()
  math(EXPR last "${shards} - 1")
  foreach(shard RANGE ${last})
    add_test(NAME ${target}_shard${shard} COMMAND ${target})
    set_tests_properties(${target}_shard${shard} PROPERTIES COST ${cost} ENVIRONMENT
      "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()

# deck61_test(<name> DEPS <targets...> [SCREENSHOTS] [ALONE <file names...>])
# One GoogleTest executable of every *_test.cpp in the calling folder, with the common test main;
# with SCREENSHOTS also the tool <name>_screenshots that writes the tests' pictures. Files named
# under ALONE are compiled on their own instead of in a batch (their file-local names clash with
# another file's).
function(deck61_test name)
  cmake_parse_arguments(ARG "SCREENSHOTS" "" "DEPS;ALONE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${name})
  add_executable(${target} ${sources} ${CMAKE_SOURCE_DIR}/tests/test_main.cpp)
  deck61_without_meta_objects(${target})
  if(DECK61_UNITY_TESTS)
    # GoogleTest and Qt headers dominate the build of a test file: a batch of test files shares
    # one parse and one object, and their templates are generated once per batch.
    deck61_in_batches(${target} ${DECK61_UNITY_BATCH} ${ARG_ALONE})
  endif()
  deck61_test_flags(${target})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} deck61_test_models)
  deck61_test_precompiled_headers(${target} ${sources})
  if(DECK61_TEST_SHARDS GREATER 0)
    deck61_test_entries(${target} ${DECK61_TEST_SHARDS} ${sources})
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  if(ARG_SCREENSHOTS)
    # The same tests as a tool that also writes their pictures (tests/screenshot_util.h); not part
    # of the suite and not built by default.
    add_executable(${name}_screenshots EXCLUDE_FROM_ALL ${sources} ${CMAKE_SOURCE_DIR}/tests/test_main.cpp)
    deck61_without_meta_objects(${name}_screenshots)
    target_include_directories(${name}_screenshots PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${name}_screenshots PRIVATE ${ARG_DEPS} deck61_test_models GTest::gtest GTest::gmock Qt5::Widgets Qt5::Test)
    target_compile_definitions(${name}_screenshots PRIVATE DECK61_SCREENSHOTS
      DECK61_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      DECK61_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      DECK61_BINARY_DIR="${CMAKE_BINARY_DIR}")
  endif()
endfunction()

# deck61_fuzz_target(<name> DEPS <targets...> CORPUS <globs...>)
# A file reader under fuzzing, from fuzz/fuzz_<name>.cpp of the calling folder: the plain program
# replay_<name> replays the corpus as the test replay_<name>_corpus (always built, so every build
# re-reads the findings of earlier fuzz runs), and with clang and DECK61_FUZZ=ON the libFuzzer
# target fuzz_<name>.
function(deck61_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "DEPS;CORPUS" ${ARGN})
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_${name}.cpp)
  add_executable(replay_${name} ${source} ${CMAKE_SOURCE_DIR}/tests/fuzz_replay_main.cpp)
  deck61_without_meta_objects(replay_${name})
  target_link_libraries(replay_${name} PRIVATE ${ARG_DEPS})
  file(GLOB corpus CONFIGURE_DEPENDS ${ARG_CORPUS})
  add_test(NAME replay_${name}_corpus COMMAND replay_${name} ${corpus})
  set_tests_properties(replay_${name}_corpus PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(DECK61_FUZZ_BUILD)
    add_executable(fuzz_${name} ${source})
    deck61_without_meta_objects(fuzz_${name})
    target_compile_definitions(fuzz_${name} PRIVATE DECK61_LIBFUZZER)
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined,float-cast-overflow)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer,address,undefined,float-cast-overflow)
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  endif()
endfunction()

# deck61_without_fuzz_coverage(<files...>)
# Numerical kernels of the calling folder that no file reader reaches: in a build that carries
# libFuzzer's coverage for the fuzz targets (DECK61_FUZZ with clang) they are compiled without the
# coverage counters, which made the sanitizer build's tests of them several times slower and give
# the fuzzers nothing. The sanitizers themselves stay on.
function(deck61_without_fuzz_coverage)
  if(DECK61_FUZZ_BUILD)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
    set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS -fno-sanitize=fuzzer-no-link)
  endif()
endfunction()

# deck61_fuzz_coverage_only(<target> [<files...>])
# A library of which the file readers under fuzzing reach only the listed files of the calling
# folder (none: no file at all): in a build that carries libFuzzer's coverage, the rest of it is
# compiled without the counters, which slowed the sanitizer suite's window and sheet tests and give
# the fuzzers nothing. The listed files keep them and are compiled without the library's
# precompiled headers, which are built like the rest. The sanitizers stay on everywhere.
function(deck61_fuzz_coverage_only target)
  if(DECK61_FUZZ_BUILD)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    if(ARGN)
      list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE files)
      set_source_files_properties(${files} PROPERTIES COMPILE_OPTIONS -fsanitize=fuzzer-no-link
        SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endif()
endfunction()

# deck61_hand_tool(<target>)
# A program run by hand (a generator of committed data or pictures, a demonstration): the normal
# build compiles it with everything else; a sanitizer build, whose suite never starts it, leaves it
# out of its default targets (it still builds on request).
function(deck61_hand_tool target)
  if(DECK61_SANITIZE OR DECK61_TSAN)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endfunction()
