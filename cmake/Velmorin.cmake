# Shared build settings and the helpers every module uses.

set(VELMORIN_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VELMORIN_WARNINGS -Wshadow=local)
endif()
if(VELMORIN_WERROR)
  list(APPEND VELMORIN_WARNINGS -Werror)
endif()
set(VELMORIN_SAN_FLAGS)
if(VELMORIN_SANITIZE)
  # "undefined" leaves out the float-to-int range check (GCC), float division
  # by zero and, in GCC, the strict array bounds check: they are added, and
  # every finding stops the run.
  set(VELMORIN_SAN_CHECKS address,undefined,float-cast-overflow,float-divide-by-zero)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    string(APPEND VELMORIN_SAN_CHECKS ",bounds-strict")
  endif()
  set(VELMORIN_SAN_FLAGS -fsanitize=${VELMORIN_SAN_CHECKS} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_compile_options(${VELMORIN_SAN_FLAGS})
  add_link_options(${VELMORIN_SAN_FLAGS})
endif()

# plat_module(NAME SOURCES ... DEPS ... [PRIVATE_DEPS ...])
# A platform module: platform/NAME/include is its public include root,
# its target is plat_NAME.
function(plat_module name)
  cmake_parse_arguments(M "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(plat_${name} STATIC ${M_SOURCES})
  target_include_directories(plat_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
  target_link_libraries(plat_${name} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
  target_compile_options(plat_${name} PRIVATE ${VELMORIN_WARNINGS})
endfunction()

# plat_test(NAME SOURCES ... DEPS ... [ENV NAME=VALUE]) : one GoogleTest binary run
# through CTest. ENV takes a single entry (the test discovery flattens lists);
# a test that needs more sets them for its child processes itself.
function(plat_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS;ENV" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_options(${name} PRIVATE ${VELMORIN_WARNINGS})
  target_compile_definitions(${name} PRIVATE VELMORIN_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES PROPERTIES ENVIRONMENT "${T_ENV}")
endfunction()

# Fuzz targets. With -DVELMORIN_FUZZ=ON and clang (tools/fuzz.sh makes that
# build) everything is compiled with libFuzzer's coverage feedback and each
# target is a libFuzzer program fuzz_NAME, all of them built by the target
# `fuzzers`. In every build with tests, each target's checked-in seeds
# (tests/data/fuzz/NAME) also run through it as the CTest test
# fuzz_seeds.NAME, so the targets keep compiling and their seeds stay safe.
set(VELMORIN_FUZZ_ACTIVE OFF)
if(VELMORIN_FUZZ)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(VELMORIN_FUZZ_ACTIVE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=fuzzer-no-link)
    add_custom_target(fuzzers)
  else()
    message(STATUS "VELMORIN_FUZZ: the fuzz targets need clang (CXX=clang++); only their seeds run")
  endif()
endif()

# plat_fuzz_target(NAME SOURCE file DEPS ...)
function(plat_fuzz_target name)
  cmake_parse_arguments(F "" "SOURCE" "DEPS" ${ARGN})
  set(seeds ${CMAKE_SOURCE_DIR}/tests/data/fuzz/${name})
  if(VELMORIN_FUZZ_ACTIVE)
    add_executable(fuzz_${name} ${F_SOURCE})
    target_link_libraries(fuzz_${name} PRIVATE ${F_DEPS})
    target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_options(fuzz_${name} PRIVATE ${VELMORIN_WARNINGS} -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers fuzz_${name})
  endif()
  if(VELMORIN_TESTS)
    add_executable(fuzz_seeds_${name} ${F_SOURCE} ${CMAKE_SOURCE_DIR}/tests/support/FuzzSeedMain.cpp)
    target_link_libraries(fuzz_seeds_${name} PRIVATE ${F_DEPS})
    target_include_directories(fuzz_seeds_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
    target_compile_options(fuzz_seeds_${name} PRIVATE ${VELMORIN_WARNINGS})
    add_test(NAME fuzz_seeds.${name} COMMAND fuzz_seeds_${name} ${seeds})
  endif()
endfunction()
