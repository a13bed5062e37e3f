# The few kinds of target that the tree is made of.

set(TALO_BIN ${PROJECT_BINARY_DIR}/bin)
set(TALO_TEMPLATE ${PROJECT_BINARY_DIR}/share/talo) # what talo lays an installation out from

file(MAKE_DIRECTORY ${TALO_TEMPLATE}/c/talo)

# `suite` is everything that ./run needs.
add_custom_target(suite ALL)
add_custom_target(benchmarks)
add_custom_target(fuzzers)

# Headers are included by their path from the root, but a target sees only its own folder and those
# of the libraries that it uses: an include against the architecture's arrows does not compile.
function(_talo_expose_folder target scope)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER ${folder} view_name)
  set(view ${PROJECT_BINARY_DIR}/include/${view_name})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${view}/${parent})
  if(NOT IS_SYMLINK ${view}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${view}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${view})
endfunction()

function(_talo_executable name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  _talo_expose_folder(${name} PRIVATE)
endfunction()

# talo_library(name SOURCES ... [USES ...] [USES_PRIVATELY ...])
function(talo_library name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES;USES_PRIVATELY" ${ARGN})
  add_library(${name} STATIC ${arg_SOURCES})
  target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_USES_PRIVATELY})
  _talo_expose_folder(${name} PUBLIC)
endfunction()

# talo_program(name [IN_BIN] SOURCES ... USES ... [INSTALL c/talo/name.exe ...])
# IN_BIN puts it into bin/ for use from a host shell; INSTALL names its places on the drives.
function(talo_program name)
  cmake_parse_arguments(arg "IN_BIN" "" "SOURCES;USES;INSTALL" ${ARGN})
  _talo_executable(${name} SOURCES ${arg_SOURCES} USES ${arg_USES})
  add_dependencies(suite ${name})
  if(arg_IN_BIN)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TALO_BIN})
  endif()
  foreach(place IN LISTS arg_INSTALL)
    cmake_path(GET place PARENT_PATH folder)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E make_directory ${TALO_TEMPLATE}/${folder}
      COMMAND ${CMAKE_COMMAND} -E create_hardlink $<TARGET_FILE:${name}> ${TALO_TEMPLATE}/${place}
      BYPRODUCTS ${TALO_TEMPLATE}/${place})
  endforeach()
endfunction()

# talo_test(name SOURCES ... USES ...)
function(talo_test name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  _talo_executable(${name} SOURCES ${arg_SOURCES}
    USES ${arg_USES} test_driver GTest::gmock GTest::gtest_main)
  add_dependencies(${name} suite)
  gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# talo_fuzzer(name SOURCES ... USES ...)
# The sources define what tests/support/fuzz.h declares. Every build runs the seeds as a test.
function(talo_fuzzer name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  _talo_executable(${name} SOURCES ${arg_SOURCES} USES ${arg_USES} fuzz_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzzers)
  add_dependencies(fuzzers ${name})
  add_test(NAME ${name}.seeds COMMAND ${name} -runs=0)
endfunction()

# talo_benchmark(name SOURCES ... USES ...)
function(talo_benchmark name)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  _talo_executable(${name} SOURCES ${arg_SOURCES} USES ${arg_USES} bench_support)
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/benchmarks)
  add_dependencies(${name} suite)
  add_dependencies(benchmarks ${name})
endfunction()
