# Included from tests/CMakeLists.txt.

# The graph painter on pictures, headless.
add_executable(plot_paint_tests ${CMAKE_CURRENT_LIST_DIR}/paint/plot_painter_test.cpp)
target_link_libraries(plot_paint_tests PRIVATE torven_plot_paint GTest::gtest)
gtest_discover_tests(plot_paint_tests DISCOVERY_TIMEOUT 60
  PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QPA_PLATFORMTHEME=")

# The result workbook, unzipped and looked at.
torven_test(plot_workbook_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/workbook/workbook_test.cpp
  LIBS torven_plot_workbook)

# torven-plot run on copies of the examples.
torven_test(plot_command_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/torven_plot_test.cpp
  LIBS torven_results
  NEEDS torven-plot Torven2015_DLL)

# Graph windows, their dialogs and the export dialog, headless.
torven_gui_test(plot_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui/plot_window_test.cpp
  LIBS torven_results_ui)

# The main window's graph commands on the examples' results.
torven_gui_test(graph_commands_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ui/graph_commands_test.cpp
  LIBS torven_app_ui)
add_dependencies(graph_commands_tests Torven2015_DLL torven-plot)
