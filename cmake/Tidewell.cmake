# One helper per kind of target keeps every CMakeLists.txt short.
#
#   tidewell_library(name SOURCES a.cpp b.cpp DEPS other_target ...)
#   tidewell_test(name SOURCES a_test.cpp DEPS target ...)
#   tidewell_bench(name SOURCES a_bench.cpp DEPS target ...)
#
# Sources are included from the project root: #include "libs/storage/StorageService.h".

# Warnings are errors in scripts/test and CI, which turn TIDEWELL_WERROR on; a user's build with
# another compiler version still finishes when that compiler warns about something new.
option(TIDEWELL_WERROR "Treat compiler warnings as errors" OFF)
set(TIDEWELL_WARNINGS -Wall -Wextra)
if(TIDEWELL_WERROR)
  list(APPEND TIDEWELL_WARNINGS -Werror)
endif()

# TIDEWELL_SANITIZE=address,undefined (or thread) builds every target of this project with those
# sanitizers; any report stops the process, so a test that triggers one fails. Third-party
# libraries stay uninstrumented.
set(TIDEWELL_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TIDEWELL_SANITIZE)
  # -O1 and line tables only: a sanitized build of everything is CI's one full build, and full
  # optimisation and debug information nearly doubled its compile time for stack traces that
  # line tables give as well.
  add_compile_options(-fsanitize=${TIDEWELL_SANITIZE} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=${TIDEWELL_SANITIZE})
  # GCC's manual warns that sanitizers raise the rate of false -Wmaybe-uninitialized reports
  # and advises against combining them with -Werror; GCC 12 reports several inside <regex>.
  # The build without sanitizers keeps the warning as an error.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    list(APPEND TIDEWELL_WARNINGS -Wno-maybe-uninitialized)
  endif()
endif()

# TIDEWELL_FUZZ=ON (clang only) instruments every target for libFuzzer with the address and
# undefined-behaviour sanitizers and turns tests/fuzz/ into libFuzzer binaries; build just
# those with the target fuzz_targets.
option(TIDEWELL_FUZZ "Build the fuzz targets for libFuzzer" OFF)
# What a sanitized test process needs to know: the leaks of system libraries to ignore.
set(TIDEWELL_SANITIZER_ENVIRONMENT
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
if(TIDEWELL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TIDEWELL_FUZZ needs clang")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# The layers, bottom first. A target in one of them sees only its own layer and those below:
# its include root holds links to just those folders, and linking a target of a higher layer
# stops the configure step. tests/, bench/, tools/ and resources/ stand above them all.
set(TIDEWELL_LAYERS core platform libs app)

# The rank of the folder being configured in TIDEWELL_LAYERS, or the top rank for the rest.
function(_tidewell_layer out)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX MATCH "^[^/]+" top "${relative}")
  list(FIND TIDEWELL_LAYERS "${top}" rank)
  if(rank LESS 0)
    list(LENGTH TIDEWELL_LAYERS rank)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# The include root of a rank: the project itself for the top, else a folder of links to the
# layers up to that rank.
function(_tidewell_include_root out rank)
  list(LENGTH TIDEWELL_LAYERS count)
  if(rank GREATER_EQUAL count)
    set(${out} ${PROJECT_SOURCE_DIR} PARENT_SCOPE)
    return()
  endif()
  list(GET TIDEWELL_LAYERS ${rank} name)
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  foreach(index RANGE ${rank})
    list(GET TIDEWELL_LAYERS ${index} below)
    if(NOT EXISTS ${root}/${below})
      file(MAKE_DIRECTORY ${root})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${below} ${root}/${below} SYMBOLIC)
    endif()
  endforeach()
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# Notes a target's rank and dependencies for tidewell_check_layers.
function(_tidewell_register name rank deps)
  set_property(GLOBAL APPEND PROPERTY TIDEWELL_LAYERED_TARGETS ${name})
  set_property(GLOBAL PROPERTY TIDEWELL_RANK_${name} ${rank})
  set_property(GLOBAL PROPERTY TIDEWELL_DEPS_${name} "${deps}")
endfunction()

# Run once every target exists: no target may link one of a higher layer.
function(tidewell_check_layers)
  get_property(targets GLOBAL PROPERTY TIDEWELL_LAYERED_TARGETS)
  foreach(target IN LISTS targets)
    get_property(rank GLOBAL PROPERTY TIDEWELL_RANK_${target})
    get_property(deps GLOBAL PROPERTY TIDEWELL_DEPS_${target})
    foreach(dep IN LISTS deps)
      get_property(depRank GLOBAL PROPERTY TIDEWELL_RANK_${dep})
      if(NOT "${depRank}" STREQUAL "" AND depRank GREATER rank)
        message(FATAL_ERROR "${target} links ${dep}, which belongs to a higher layer")
      endif()
    endforeach()
  endforeach()
endfunction()

function(tidewell_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  _tidewell_layer(rank)
  _tidewell_include_root(root ${rank})
  _tidewell_register(${name} ${rank} "${ARG_DEPS}")
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${root} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${TIDEWELL_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${root} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

function(tidewell_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  _tidewell_layer(rank)
  _tidewell_include_root(root ${rank})
  _tidewell_register(${name} ${rank} "${ARG_DEPS}")
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${root} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE ${TIDEWELL_WARNINGS})
endfunction()

function(tidewell_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  tidewell_executable(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  # Discovered tests do not take the folder's LABELS by themselves; one label a folder.
  get_property(labels DIRECTORY PROPERTY LABELS)
  set(label_properties)
  if(labels)
    set(label_properties LABELS ${labels})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    # Two properties, not one list: the discovery step splits a list at its semicolon and the
    # second variable was lost.
    PROPERTIES ENVIRONMENT "TIDEWELL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "TIDEWELL_BUILD_DIR=set:${PROJECT_BINARY_DIR}"
               ${label_properties})
endfunction()

function(tidewell_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  tidewell_executable(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} benchmark::benchmark)
endfunction()

# Adds every immediate subfolder that has a CMakeLists.txt, in name order, so a new library or
# test folder needs no edit elsewhere. CONFIGURE_DEPENDS makes the build notice a new folder and
# configure again by itself.
macro(tidewell_add_subdirectories)
  file(GLOB _children LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child IN LISTS _children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endmacro()

include(GoogleTest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h @ONLY)
