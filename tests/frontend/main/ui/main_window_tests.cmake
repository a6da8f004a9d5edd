# Included from tests/CMakeLists.txt: the main window's tests, headless, and
# the virtual X server that the OpenGL view's tests run on.
foreach(test main_form_smoke main_form_rules main_form_files main_form_run)
  torven_gui_test(${test}_tests
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/${test}_test.cpp
    LIBS torven_main_ui)
  add_dependencies(${test}_tests Torven2015_DLL)
endforeach()
# The run test also runs a stand-in engine.
target_compile_definitions(main_form_run_tests PRIVATE TORVEN_FAKE_ENGINE_DIR="${CMAKE_BINARY_DIR}/fake_engine")
add_dependencies(main_form_run_tests torven_fake_engine)

torven_gui_test_xvfb(xvfb_opengl_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/xvfb_opengl_test.cpp
  LIBS Qt6::OpenGLWidgets)
