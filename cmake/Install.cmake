# Tidewell as a desktop application: `cmake --install` puts the binary, its resources, the
# desktop entry, the icon, the AppStream metadata and the reminder timer's user units in place;
# `cpack` builds a .deb of the same tree.
include(GNUInstallDirs)

set(TIDEWELL_DESKTOP_ID app.tidewell.Tidewell)

install(TARGETS tidewell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The resources next to share/, where an installed binary looks for them (Platform::Resources).
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tidewell
  PATTERN CMakeLists.txt EXCLUDE
  PATTERN README.md EXCLUDE
  PATTERN narration EXCLUDE)
# What the build made: sounds and story narration.
foreach(generated sounds stories)
  install(DIRECTORY ${PROJECT_BINARY_DIR}/resources/${generated}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/tidewell
    OPTIONAL)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${TIDEWELL_DESKTOP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/pictures/app_icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${TIDEWELL_DESKTOP_ID}.svg)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${TIDEWELL_DESKTOP_ID}.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/${TIDEWELL_DESKTOP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${TIDEWELL_DESKTOP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The reminder timer, installed switched off: `systemctl --user enable --now
# tidewell-reminders.timer` turns it on (README).
set(TIDEWELL_REMIND_BINARY ${CMAKE_INSTALL_FULL_BINDIR}/tidewell)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tidewell-reminders.service.in
  ${PROJECT_BINARY_DIR}/packaging/tidewell-reminders.service @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tidewell-reminders.service
              ${PROJECT_SOURCE_DIR}/packaging/tidewell-reminders.timer
  DESTINATION lib/systemd/user)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tidewell)
set(CPACK_PACKAGE_VENDOR Tidewell)
set(CPACK_PACKAGE_CONTACT "Tidewell <support@tidewell.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A calm companion for hard moments")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts the screens are drawn with; the session bus for reminders and the single window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-color-emoji, dbus-user-session")
include(CPack)
