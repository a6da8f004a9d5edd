# The study window inside the main window, driven by its keys; it runs real
# studies on the engine and compares them with torven-study.
torven_gui_test(study_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../../widgets/gui_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/study_window_test.cpp
  LIBS torven_app_ui GTest::gtest)
target_include_directories(study_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
add_dependencies(study_window_tests Torven2015_DLL torven-study torven-analysis-worker)

# Screenshots for a look by eye (not a test): see study_window_tour.cpp.
torven_add_gui_executable(study_window_tour
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/study_window_tour.cpp
  LIBS torven_app_ui)
add_dependencies(study_window_tour Torven2015_DLL torven-analysis-worker)
