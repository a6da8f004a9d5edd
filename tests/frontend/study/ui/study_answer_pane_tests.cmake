# The study window's answer pane on studies run in the test, on the engine.
torven_gui_test(study_answer_pane_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../../widgets/gui_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_answer_pane_test.cpp
  LIBS torven_study_ui GTest::gtest)
add_dependencies(study_answer_pane_tests Torven2015_DLL torven-analysis-worker)

# Screenshots for a look by eye (not a test): see study_answer_tour.cpp.
torven_add_gui_executable(study_answer_tour
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/study_answer_tour.cpp
  LIBS torven_study_ui)
add_dependencies(study_answer_tour Torven2015_DLL torven-analysis-worker)
