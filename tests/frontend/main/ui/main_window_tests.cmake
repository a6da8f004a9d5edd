# Included from tests/CMakeLists.txt.
torven_gui_test(main_form_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/main_form_smoke_test.cpp
  LIBS torven_main_ui)
add_dependencies(main_form_tests Torven2015_DLL)

torven_gui_test_xvfb(xvfb_opengl_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/xvfb_opengl_test.cpp
  LIBS Qt6::OpenGLWidgets)
