# Shared build settings and the helpers every module uses.

set(VELMORIN_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VELMORIN_WARNINGS -Wshadow=local)
endif()
set(VELMORIN_SAN_FLAGS)
if(VELMORIN_SANITIZE)
  set(VELMORIN_SAN_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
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
