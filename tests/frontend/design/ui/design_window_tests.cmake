# The length design window inside the main window, driven by its keys; it
# runs real designs on the engine and compares them with torven-study design.
torven_gui_test(design_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../../widgets/gui_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/design_window_test.cpp
  LIBS torven_app_ui GTest::gtest)
target_include_directories(design_window_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
add_dependencies(design_window_tests Torven2015_DLL torven-study)

# Screenshots for a look by eye (not a test): see design_window_tour.cpp.
torven_add_gui_executable(design_window_tour
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/design_window_tour.cpp
  LIBS torven_app_ui)
add_dependencies(design_window_tour Torven2015_DLL)
