# lq_package([DEPS <package folders>...] [LIBS <other targets>...]
#            [TEST_DEPS <package folders>...] [TEST_LIBS <targets>...]
#            [TEST_LABELS <labels>...])
#
# Declares the calling folder as one package: a static library of its *.cpp
# files (an interface library when it has none) named after its path
# ("internal/spatial" -> internal_spatial), and, when the folder has
# *_test.cpp files, one GoogleTest binary "<name>_test" registered with CTest,
# its tests named "<name>.<Suite>.<Test>". scripts/check-packages.py (a test)
# fails when a file includes a header of a package missing from its DEPS.
# Tests that need a display pass TEST_LABELS gl: each of them then runs on a
# private virtual X server (see lq_needs_display).

function(lq_target_name out folder)
  string(REPLACE "/" "_" name "${folder}")
  set(${out} ${name} PARENT_SCOPE)
endfunction()

function(lq_targets_of out)
  set(targets)
  foreach(dep IN LISTS ARGN)
    if(dep MATCHES "/" OR EXISTS ${PROJECT_SOURCE_DIR}/${dep}/CMakeLists.txt)
      lq_target_name(t ${dep})
      list(APPEND targets ${t})
    else()
      list(APPEND targets ${dep})
    endif()
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(lq_package)
  cmake_parse_arguments(P "" "" "DEPS;LIBS;TEST_DEPS;TEST_LIBS;TEST_LABELS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  lq_target_name(name ${folder})
  lq_targets_of(deps ${P_DEPS})
  lq_targets_of(test_deps ${P_TEST_DEPS})

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(tests ${sources})
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER tests INCLUDE REGEX "_test\\.cpp$")

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${deps} ${P_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${deps} ${P_LIBS})
  endif()

  if(tests AND BUILD_TESTING)
    add_executable(${name}_test ${tests})
    target_link_libraries(${name}_test PRIVATE ${name} ${test_deps} ${P_TEST_LIBS}
      GTest::gmock GTest::gtest_main)
    set(props)
    if(P_TEST_LABELS)
      set(props PROPERTIES LABELS "${P_TEST_LABELS}")
    endif()
    if("gl" IN_LIST P_TEST_LABELS)
      lq_needs_display(${name}_test)
    endif()
    # The package's name leads each test's, so two packages may use the same
    # suite and test names and CTest still tells them apart. Listing a
    # display test starts an X server first, which takes seconds on a busy
    # machine.
    gtest_discover_tests(${name}_test DISCOVERY_MODE PRE_TEST TEST_PREFIX "${name}."
      DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} ${props})
  endif()
endfunction()

# lq_needs_display(<executable target>)
# Every run of the program by CTest (test listing included) goes through
# scripts/with-display.sh, which starts an X server of its own for it. Display
# tests so never share windows, focus or synthetic input, even in parallel.
function(lq_needs_display target)
  set_target_properties(${target} PROPERTIES
    CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/with-display.sh)
endfunction()

# lq_program(<name> SOURCES <files>... [DEPS <package folders>...] [LIBS <targets>...])
function(lq_program name)
  cmake_parse_arguments(P "" "" "SOURCES;DEPS;LIBS" ${ARGN})
  lq_targets_of(deps ${P_DEPS})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${deps} ${P_LIBS})
endfunction()

# lq_bench(<name> SOURCES <files>... [DEPS <package folders>...])
# A Google Benchmark program; `make bench` runs every one of them.
function(lq_bench name)
  cmake_parse_arguments(P "" "" "SOURCES;DEPS" ${ARGN})
  lq_program(${name} SOURCES ${P_SOURCES} DEPS ${P_DEPS} LIBS benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY LQ_BENCHES ${name})
endfunction()

# The C library chooses its transcendental functions by processor; this
# environment makes it take the paths without fused multiply-adds, as on an
# older CPU. A test that pins simulation bits runs once more under it: a stray
# C-library call on the simulation's path then prints a different result.
set(LQ_WITHOUT_FMA "GLIBC_TUNABLES=glibc.cpu.hwcaps=-AVX2,-FMA,-AVX,-FMA4")

# lq_test_without_fma(<GoogleTest target> FILTER <gtest filter>)
# Registers the matching tests again as "nofma.<suite>.<test>" under LQ_WITHOUT_FMA.
function(lq_test_without_fma target)
  cmake_parse_arguments(P "" "FILTER" "" ${ARGN})
  if(BUILD_TESTING)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST TEST_PREFIX "nofma." DISCOVERY_TIMEOUT 60
      TEST_FILTER ${P_FILTER} WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      PROPERTIES ENVIRONMENT ${LQ_WITHOUT_FMA})
  endif()
endfunction()
