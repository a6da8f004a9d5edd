# The design core: the lengths, the project at each length, the criteria,
# the answer and the section table.
add_executable(design_tests
  ${CMAKE_CURRENT_LIST_DIR}/design_answer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/design_project_test.cpp)
target_link_libraries(design_tests PRIVATE torven_design GTest::gtest_main)
target_compile_definitions(design_tests PRIVATE TORVEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
gtest_discover_tests(design_tests DISCOVERY_TIMEOUT 60)
