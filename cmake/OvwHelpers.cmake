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

# ovw_add_test(NAME LIBS lib... [SOURCES f...] [QT]): one GoogleTest executable registered with
# ctest. Without SOURCES every .cpp of the calling folder is used.
function(ovw_add_test name)
  cmake_parse_arguments(T "QT" "" "LIBS;SOURCES" ${ARGN})
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  if(NOT T_SOURCES)
    return()
  endif()
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} ovw_testsupport GTest::gtest GTest::gmock)
  # Widget tests bring their own main() that creates the QApplication.
  if(NOT T_QT)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_compile_definitions(${name} PRIVATE
    OVW_DATA_DIR="${CMAKE_SOURCE_DIR}/data"
    OVW_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    OVW_PROGRAM_DIR="${OVW_PROGRAM_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  if(T_QT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
