# Included from tests/CMakeLists.txt.

# The report core.
add_executable(report_core_tests ${CMAKE_CURRENT_LIST_DIR}/report_core_test.cpp)
target_link_libraries(report_core_tests PRIVATE torven_report GTest::gtest_main)
gtest_discover_tests(report_core_tests DISCOVERY_TIMEOUT 60)

# torven-report on copies of the examples, read back with poppler-utils.
add_executable(report_command_tests ${CMAKE_SOURCE_DIR}/tests/tools/torven_report_test.cpp)
target_link_libraries(report_command_tests PRIVATE torven_run GTest::gtest_main)
target_compile_definitions(report_command_tests PRIVATE
  TORVEN_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  TORVEN_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
add_dependencies(report_command_tests torven-report torven-run Torven2015_DLL)
gtest_discover_tests(report_command_tests DISCOVERY_TIMEOUT 60)

# The report core links no Qt.
add_test(NAME no_qt_in_report_core
  COMMAND ${CMAKE_SOURCE_DIR}/tests/no_qt_linked.sh $<TARGET_FILE:torven_report>)

# torven-report draws with Qt GUI alone: no widgets, so it needs no desktop.
add_test(NAME torven_report_links_no_widgets
  COMMAND sh -c "readelf -d \"$1\" | grep NEEDED | grep -q libQt6Gui && ! readelf -d \"$1\" | grep -q libQt6Widgets" sh
    $<TARGET_FILE:torven-report>)
