# Install layout (GNU directories under the prefix):
#   bin/                      Torven2015, torven-run, torven-plot, torven-study, torven-report
#   LIBDIR/torven/            the engine library, the program that hosts it for
#                             the desktop program, the worker program of runs
#                             side by side, and main_tables.def
#   share/doc/torven/         the help documents and the manuals
#   share/torven/examples/    the example data files, their README, studies and Python example
#   PYTHONDIR                 the Python module torven (lib/python3.X/dist-packages: on
#                             Debian's sys.path under /usr and /usr/local); it finds the
#                             engine relative to itself
# The programs link none of our own shared libraries (the engine is loaded by
# path), so they need no RPATH; they find their files relative to themselves.
install(TARGETS Torven2015 torven-run torven-plot torven-study torven-report RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS Torven2015_DLL LIBRARY DESTINATION ${TORVEN_ENGINE_INSTALL_DIR})
install(TARGETS torven-engine-host torven-analysis-worker RUNTIME DESTINATION ${TORVEN_ENGINE_INSTALL_DIR})
if(TARGET torven)
  install(TARGETS torven LIBRARY DESTINATION ${TORVEN_PYTHON_INSTALL_DIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/frontend/tables/definitions/main_tables.def
        DESTINATION ${TORVEN_ENGINE_INSTALL_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${TORVEN_EXAMPLES_INSTALL_DIR}
        FILES_MATCHING PATTERN "*.tv5d" PATTERN "*.tv4d" PATTERN "*.tvd" PATTERN "*.json" PATTERN "*.py" PATTERN "README.md")

# Desktop integration: file managers open data files with the program.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/torven.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/torven.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/torven-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME torven.xml)

# The Debian package (`make package`). The library dependencies come from
# dpkg-shlibdeps; the platform plugins Qt needs to open a window are named here.
# shared-mime-info and desktop-file-utils refresh their caches by trigger.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torven)
set(CPACK_PACKAGE_VENDOR Velmor)
set(CPACK_PACKAGE_CONTACT "Velmor <torven@velmor.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Analysis of flexible retaining walls by the p-y method")
set(CPACK_PACKAGE_DESCRIPTION
    "Sheet-pile and soldier-pile walls, cantilevered or held by tiebacks and springs, analysed as beam-columns on nonlinear soil springs: the desktop program Torven2015, the command-line runner torven-run, the plotter torven-plot and the Python module torven.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The Python module is built for the interpreter of this Debian release.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, xdg-utils")
if(TARGET torven)
  string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", ${TORVEN_PYTHON_PACKAGE_RELATION}")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
