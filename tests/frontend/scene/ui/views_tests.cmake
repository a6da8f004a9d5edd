# Included from tests/CMakeLists.txt. The side view headless; the 3-D view
# and its dialog on a virtual X server, after a run of the engine on a
# bundled example.
torven_gui_test(side_view_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/side_view_window_test.cpp
  LIBS torven_scene_ui)
torven_gui_test_xvfb(view3d_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/view3d_window_test.cpp
  LIBS torven_scene_ui torven_run)
add_dependencies(view3d_tests Torven2015_DLL)
# Opened from the main window's menus and tool buttons.
torven_gui_test_xvfb(views_in_main_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/views_in_main_window_test.cpp
  LIBS torven_app_ui)
add_dependencies(views_in_main_window_tests Torven2015_DLL)
