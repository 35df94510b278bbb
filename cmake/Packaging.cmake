# The Debian package (cpack -G DEB in a Release build configured with the prefix /usr): the
# program, the command-line tool and everything `cmake --install` puts beside them, with the
# runtime dependencies dpkg-shlibdeps finds in the binaries plus the plugins and fonts that the
# program loads at run time, which no binary links. tools/package-test.sh builds it and installs
# it into a bare Debian 12.

set(TALLIVORANDA_MAINTAINER "Vostrel Software <packages@vostrel.example>"
    CACHE STRING "Maintainer named in the package")
set(TALLIVORANDA_HOMEPAGE "https://vostrel.example/tallivoranda"
    CACHE STRING "Home page named in the package")

# What Debian expects of every package in /usr/share/doc: the copyright file and the changelog,
# compressed as dpkg and lintian want it (gzip -9, without a time stamp, so that a rebuild makes
# the same file).
set(_doc ${CMAKE_INSTALL_DATADIR}/doc/tallivoranda)
set(_changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${_changelog}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
    COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/desktop/debian/changelog > ${_changelog}
    DEPENDS ${CMAKE_SOURCE_DIR}/desktop/debian/changelog
    VERBATIM)
add_custom_target(tallivoranda_package_docs ALL DEPENDS ${_changelog})
install(FILES ${CMAKE_SOURCE_DIR}/desktop/debian/copyright ${_changelog} DESTINATION ${_doc})
# The example schedule, for a first look at a filled-in league.
install(FILES ${CMAKE_SOURCE_DIR}/examples/spring-league.tvd DESTINATION ${_doc}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallivoranda)
set(CPACK_PACKAGE_VENDOR "Vostrel Software")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TALLIVORANDA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fixture scheduler for sports leagues")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${CMAKE_SOURCE_DIR}/desktop/debian/description.txt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package is made from the project's own sources, so its version carries no Debian revision
# (a native package, whose changelog is changelog.gz).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TALLIVORANDA_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TALLIVORANDA_HOMEPAGE})
# A desktop program for league organisers: neither a game nor a system tool, so misc.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so no binary names them: Qt's SQLite driver, through which the help window
# reads the help collection; Qt's SVG plugins, which draw the toolbar and menu icons (the
# program calls nothing of Qt SVG itself, so the linker leaves the library out); the interface
# font; the fonts with the metrics of Times New Roman and Courier New, which the printed pages
# and reports are laid out for. The platform plugins (xcb, and offscreen for the command-line
# tool's printing) come with libqt6gui6, which the binaries link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6svg6, fonts-dejavu-core, fonts-liberation2")
# Qt's own texts (the standard buttons, the file and print dialogs) in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# After stripping, the compiler's version note and the .note section go too, as Debian's own
# packages have them removed (strip alone keeps them).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/package/strip-notes.cmake CONTENT [[
file(GLOB _binaries "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(_binary IN LISTS _binaries)
    execute_process(COMMAND "@CMAKE_STRIP@" --remove-section=.comment --remove-section=.note
        "${_binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
]] @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_BINARY_DIR}/package/strip-notes.cmake)

include(CPack)
