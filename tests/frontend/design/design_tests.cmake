# The design core: the lengths, the project at each length, the criteria,
# the answer and the section table.
torven_test(design_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/design_answer_test.cpp ${CMAKE_CURRENT_LIST_DIR}/design_project_test.cpp
  LIBS torven_design)

# torven-study design as a process, against torven-run.
torven_test(design_tool_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/torven_design_end_to_end_test.cpp
  LIBS torven_cli torven_study
  INCLUDES ${CMAKE_SOURCE_DIR}/tests/tools
  NEEDS Torven2015_DLL torven-run torven-study)
