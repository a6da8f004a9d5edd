# The design core: the lengths, the project at each length, the criteria,
# the answer and the section table.
add_executable(design_tests
  ${CMAKE_CURRENT_LIST_DIR}/design_answer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design_project_test.cpp)
target_link_libraries(design_tests PRIVATE torven_design GTest::gtest_main)
target_compile_definitions(design_tests PRIVATE TORVEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(design_tests DISCOVERY_TIMEOUT 60)

# torven-study design as a process, against torven-run.
add_executable(design_tool_tests ${CMAKE_SOURCE_DIR}/tests/tools/torven_design_end_to_end_test.cpp)
target_link_libraries(design_tool_tests PRIVATE torven_cli torven_study GTest::gtest_main)
target_include_directories(design_tool_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests/tools)
target_compile_definitions(design_tool_tests PRIVATE
  TORVEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  TORVEN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(design_tool_tests Torven2015_DLL torven-run torven-study)
gtest_discover_tests(design_tool_tests DISCOVERY_TIMEOUT 60)
