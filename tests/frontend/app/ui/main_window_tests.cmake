# Included from tests/CMakeLists.txt: the main window's tests, headless, and
# the virtual X server that the OpenGL view's tests run on.
foreach(test main_form_smoke main_form_rules main_form_files main_form_run main_form_scripted main_form_memory)
  torven_gui_test(${test}_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}_test.cpp
    LIBS torven_app_ui)
  add_dependencies(${test}_tests Torven2015_DLL)
endforeach()
# The help documents the smoke test opens.
add_dependencies(main_form_smoke_tests manuals)
# The run test also runs a stand-in engine.
target_compile_definitions(main_form_run_tests PRIVATE TORVEN_FAKE_ENGINE_DIR="${CMAKE_BINARY_DIR}/fake_engine")
add_dependencies(main_form_run_tests torven_fake_engine)
# The memory test reads the heap without glibc's per-thread caches, which fill
# over the first runs and would pass for growth.
set_property(TEST main_form_memory_tests APPEND PROPERTY ENVIRONMENT "GLIBC_TUNABLES=glibc.malloc.tcache_count=0")

add_dependencies(main_form_scripted_tests torven-run)

# File > Export Calculation Report against torven-report.
torven_gui_test(main_form_report_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main_form_report_test.cpp
  LIBS torven_app_ui)
add_dependencies(main_form_report_tests Torven2015_DLL torven-report torven-engine-host)
# The scripted session again under a decimal-comma locale.
add_test(NAME main_form_scripted_tests_de_DE COMMAND main_form_scripted_tests)
get_test_property(main_form_scripted_tests ENVIRONMENT SCRIPTED_ENVIRONMENT)
list(TRANSFORM SCRIPTED_ENVIRONMENT REPLACE "^LC_ALL=.*" "LC_ALL=de_DE.UTF-8")
set_tests_properties(main_form_scripted_tests_de_DE PROPERTIES ENVIRONMENT "${SCRIPTED_ENVIRONMENT}" TIMEOUT 300)

torven_gui_test_xvfb(xvfb_opengl_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/xvfb_opengl_test.cpp
  LIBS Qt6::OpenGLWidgets)

# Screenshots for a look by eye (not a test): see main_window_tour.cpp.
torven_add_gui_executable(main_window_tour
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main_window_tour.cpp
  LIBS torven_app_ui)

# Screenshots of the table windows, likewise: see table_windows_tour.cpp.
torven_add_gui_executable(table_windows_tour
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../../tables/ui/table_windows_tour.cpp
  LIBS torven_app_ui)

# Open dialogs following stage and option switches, driven by the keyboard.
torven_gui_test(dialogs_follow_project_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../../widgets/gui_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dialogs_follow_project_test.cpp
  LIBS torven_app_ui GTest::gtest)
target_include_directories(dialogs_follow_project_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)

# Where new child windows open; the 3-D view among them needs OpenGL.
torven_gui_test_xvfb(child_placement_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../../widgets/gui_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/child_placement_test.cpp
  LIBS torven_app_ui GTest::gtest)
target_include_directories(child_placement_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
add_dependencies(child_placement_tests Torven2015_DLL)

# Alt and a letter in a table window inside the main window.
torven_gui_test(table_window_keys_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../../widgets/gui_test_main.cpp
    ${CMAKE_CURRENT_LIST_DIR}/table_window_keys_test.cpp
  LIBS torven_app_ui GTest::gtest)
target_include_directories(table_window_keys_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../..)
