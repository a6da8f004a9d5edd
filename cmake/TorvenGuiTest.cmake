# Qt Test executables registered with ctest.
#
#   torven_gui_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
#     headless, on Qt's offscreen platform with one 1280x800 screen
#     (tests/offscreen-screen.json)
#   torven_gui_test_xvfb(NAME SOURCES ... LIBS ...)
#     on a virtual X server started by xvfb-run, for QOpenGLWidget tests
#
# Both compile with AUTOMOC, link Qt Test and Widgets and get
# TORVEN_SOURCE_DIR and TORVEN_BIN_DIR.

set(TORVEN_OFFSCREEN_CONFIG ${CMAKE_CURRENT_LIST_DIR}/../tests/offscreen-screen.json)

function(torven_add_gui_executable name)
  cmake_parse_arguments(GUI "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${GUI_SOURCES})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${GUI_LIBS} Qt6::Test Qt6::Widgets)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    TORVEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TORVEN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
endfunction()

function(torven_gui_test name)
  torven_add_gui_executable(${name} ${ARGN})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${TORVEN_OFFSCREEN_CONFIG};QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()

# xvfb-run -a picks a free display; the lock keeps two servers from racing
# for the same one when ctest runs tests in parallel.
function(torven_gui_test_xvfb name)
  find_program(XVFB_RUN xvfb-run REQUIRED)
  torven_add_gui_executable(${name} ${ARGN})
  add_test(NAME ${name}
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x800x24" $<TARGET_FILE:${name}>)
  set(xvfb_env "QT_QPA_PLATFORM=xcb;LIBGL_ALWAYS_SOFTWARE=1;QT_QPA_PLATFORMTHEME=;LC_ALL=C.UTF-8")
  if(TORVEN_SANITIZE)
    # The software GL driver is unloaded before exit and D-Bus keeps its
    # buffers, so their allocations show as leaks in no module of ours;
    # the other sanitizer checks stay on.
    list(APPEND xvfb_env "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${xvfb_env}"
    RESOURCE_LOCK xvfb
    TIMEOUT 300)
endfunction()
