# Included from tests/CMakeLists.txt.

# The report core.
torven_test(report_core_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/report_core_test.cpp
  LIBS torven_report)

# torven-report on copies of the examples, read back with poppler-utils.
torven_test(report_command_tests
  SOURCES ${CMAKE_SOURCE_DIR}/tests/tools/torven_report_test.cpp
  LIBS torven_run
  NEEDS torven-report torven-run Torven2015_DLL)

# The report core links no Qt.
add_test(NAME no_qt_in_report_core
  COMMAND ${CMAKE_SOURCE_DIR}/tests/no_qt_linked.sh $<TARGET_FILE:torven_report>)

# torven-report draws with Qt GUI alone: no widgets, so it needs no desktop.
add_test(NAME torven_report_links_no_widgets
  COMMAND sh -c "readelf -d \"$1\" | grep NEEDED | grep -q libQt6Gui && ! readelf -d \"$1\" | grep -q libQt6Widgets" sh
    $<TARGET_FILE:torven-report>)
