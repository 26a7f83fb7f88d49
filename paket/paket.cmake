# Installation for a lab room and the Debian package (cpack -G DEB): the
# program, signalwerk-rechner and the help (their own install rules), the
# desktop entry with the .qor file type, the program icon in the hicolor
# theme, the AppStream data, the manual pages, changelog and licence.
include(GNUInstallDirs)

# Who looks after the package; lintian wants a real mail address.
set(SIGNALWERK_BETREUER "Signalwerk-Entwicklung <signalwerk@example.org>"
    CACHE STRING "Betreuer des Debian-Pakets (Name <Adresse>)")
# The date of this version, for the changelog and the AppStream release.
set(SIGNALWERK_DATUM 2026-12-16)
set(SIGNALWERK_CHANGELOG_DATUM "Wed, 16 Dec 2026 12:00:00 +0000")

set(paketausgabe ${CMAKE_BINARY_DIR}/paket)
configure_file(${CMAKE_SOURCE_DIR}/paket/signalwerk.metainfo.xml.in ${paketausgabe}/de.signalwerk.Signalwerk.metainfo.xml @ONLY)

# Manual pages and changelog go compressed, without a time stamp in the
# gzip header so that the package is the same for the same sources.
set(gepackt)
foreach(quelle signalwerk.1 signalwerk-rechner.1 changelog)
  configure_file(${CMAKE_SOURCE_DIR}/paket/${quelle}.in ${paketausgabe}/${quelle} @ONLY)
  add_custom_command(
    OUTPUT ${paketausgabe}/${quelle}.gz
    COMMAND gzip -9nkf ${paketausgabe}/${quelle}
    DEPENDS ${paketausgabe}/${quelle}
    VERBATIM)
  list(APPEND gepackt ${paketausgabe}/${quelle}.gz)
endforeach()
add_custom_target(signalwerk_paketdateien ALL DEPENDS ${gepackt})

install(FILES ${CMAKE_SOURCE_DIR}/paket/signalwerk.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/symbole/programm.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME signalwerk.svg)
install(FILES ${CMAKE_SOURCE_DIR}/paket/signalwerk-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME signalwerk.xml)
install(FILES ${paketausgabe}/de.signalwerk.Signalwerk.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${paketausgabe}/signalwerk.1.gz ${paketausgabe}/signalwerk-rechner.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/paket/copyright ${paketausgabe}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/signalwerk)

set(CPACK_PACKAGE_NAME signalwerk)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Signalwerk")
set(CPACK_PACKAGE_CONTACT "${SIGNALWERK_BETREUER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SIGNALWERK_BETREUER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulator für analoge Modulation (AM, FM, PM) im Labor")
# The long description, in lines short enough for dpkg and lintian.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Signalwerk verfolgt ein Quellensignal durch Modulator, Kanal und
Demodulator und zeigt jede Stufe als Zeitsignal, Spektrum, Zeigerdiagramm
und Ortskurve, für zwei Parametersätze nebeneinander. Mit den Kapiteln
des Laborversuchs als Hilfe und dem Rechner signalwerk-rechner.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
# The libraries the programs link come from dpkg-shlibdeps. Added here is
# what no library names: the plugins Qt loads at run time (the help's SQLite
# driver; SVG pictures and icons and the platform plugins come with the
# libraries' packages), Qt's German texts, the font the plots are laid out
# for, and the desktop's opener, the default player of the video clips.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(SIGNALWERK_DEB_ABHAENGIGKEITEN
    "libqt6sql6-sqlite (>= 6.4)"
    "qt6-translations-l10n"
    "fonts-liberation2"
    "xdg-utils"
)
list(JOIN SIGNALWERK_DEB_ABHAENGIGKEITEN ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

set(CPACK_GENERATOR DEB)
include(CPack)
