# ovw_add_layer(NAME DEPS dep...): one static library per source folder under src/.
# Every .cpp of the folder belongs to it; a folder without sources yet is an interface target
# so that layers above can already name it.
function(ovw_add_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# ovw_add_test(NAME LIBS lib... [SOURCES f...] [QT] [COMMA_LOCALE]): one GoogleTest executable
# whose tests ctest lists one by one. Without SOURCES every .cpp of the calling folder is used.
# COMMA_LOCALE runs every test a second time (suffix ".comma") under a system number format
# with a decimal comma, which scripts/test makes sure the machine has.
set(OVW_COMMA_LOCALE "de_DE.UTF-8")
include(GoogleTest)
function(ovw_add_test name)
  cmake_parse_arguments(T "QT;COMMA_LOCALE" "" "LIBS;SOURCES" ${ARGN})
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT T_SOURCES)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} ovw_testsupport GTest::gtest GTest::gmock)
  # Widget tests bring their own main() that creates the QApplication (offscreen unless told).
  if(NOT T_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    OVW_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
    OVW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    OVW_PROGRAM_DIR="${OVW_PROGRAM_DIR}")
  # Listing the tests happens when ctest runs, so a busy build machine never times it out.
  # A test that waits on a window nobody closes fails after ten minutes instead of hanging ctest.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_LIST ${name}_list
                       PROPERTIES TIMEOUT 600)
  if(T_COMMA_LOCALE)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_SUFFIX ".comma"
                         TEST_LIST ${name}_comma_list PROPERTIES ENVIRONMENT "LC_ALL=${OVW_COMMA_LOCALE}" TIMEOUT 600)
  endif()
endfunction()
