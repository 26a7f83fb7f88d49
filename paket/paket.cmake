# Installation for a lab room and the Debian package (cpack -G DEB): the
# program, signalwerk-rechner and the help (their own install rules), the
# desktop entry, the program icon in the hicolor theme, the licence.
include(GNUInstallDirs)

install(FILES ${CMAKE_SOURCE_DIR}/paket/signalwerk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/symbole/programm.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME signalwerk.svg)
install(FILES ${CMAKE_SOURCE_DIR}/paket/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/signalwerk)

set(CPACK_PACKAGE_NAME signalwerk)
set(CPACK_PACKAGE_VENDOR "Signalwerk")
set(CPACK_PACKAGE_CONTACT "Signalwerk <signalwerk@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulator für analoge Modulation (AM, FM, PM) im Nachrichtentechnik-Labor")
set(CPACK_PACKAGE_DESCRIPTION
    "Signalwerk verfolgt ein Quellensignal durch Modulator, Kanal und Demodulator und zeigt jede Stufe als Zeitsignal, Spektrum, Zeigerdiagramm und Ortskurve, für zwei Parametersätze nebeneinander. Mit den Kapiteln des Laborversuchs als Hilfe.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
# The runtime packages of Debian 12: Qt's libraries, the plugins the
# program loads (SVG pictures and icons come with libqt6svg6, the help's
# SQLite driver, the platform plugins with libqt6gui6), Qt's German texts
# and the font the plots are laid out for.
set(SIGNALWERK_DEB_ABHAENGIGKEITEN
    "libc6"
    "libstdc++6"
    "libqt6core6 (>= 6.4)"
    "libqt6gui6 (>= 6.4)"
    "libqt6widgets6 (>= 6.4)"
    "libqt6svg6 (>= 6.4)"
    "libqt6help6 (>= 6.4)"
    "libqt6printsupport6 (>= 6.4)"
    "libqt6sql6-sqlite (>= 6.4)"
    "qt6-translations-l10n"
    "fonts-liberation2"
    # The transforms: add "libfftw3-single3" (or "libfftw3-double3") here
    # once the core computes them with FFTW.
)
list(JOIN SIGNALWERK_DEB_ABHAENGIGKEITEN ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
include(CPack)
