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

function(tidewell_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    target_compile_options(${name} PRIVATE ${TIDEWELL_WARNINGS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

function(tidewell_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_compile_options(${name} PRIVATE ${TIDEWELL_WARNINGS})
endfunction()

function(tidewell_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  tidewell_executable(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    # Two properties, not one list: the discovery step splits a list at its semicolon and the
    # second variable was lost.
    PROPERTIES ENVIRONMENT "TIDEWELL_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "TIDEWELL_BUILD_DIR=set:${PROJECT_BINARY_DIR}")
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
