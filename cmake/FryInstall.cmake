# Installing FryShop on a Linux desktop: the programs, the content, the desktop entry, the
# AppStream metadata, the icons, the man pages and the notices, laid out by GNUInstallDirs.
# `make package` turns the same rules into a Debian package with CPack. The browser build has
# none of this.

set(FRYSHOP_PACKAGE_MAINTAINER "FryShop maintainers <maintainers@fryshop.example.org>" CACHE STRING "Maintainer field of the Debian package")
set(FRYSHOP_RELEASE_DATE "2026-12-24")
# The man pages carry the release's date, not the build's (a build is then reproducible).
execute_process(COMMAND date -u -d "${FRYSHOP_RELEASE_DATE}" +%s OUTPUT_VARIABLE _release_epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(_docdir "${CMAKE_INSTALL_DATAROOTDIR}/doc/fryshop")
set(_generated "${PROJECT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${_generated}")

install(TARGETS fryshop fryshop-sim fryshop-save RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The content, fonts with their licence; the pictures' note for their generator stays behind.
install(DIRECTORY "${FRYSHOP_CONTENT_SOURCE}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/fryshop"
        REGEX "/art/README\\.md$" EXCLUDE)

configure_file(packaging/fryshop.desktop.in "${_generated}/${FRYSHOP_APP_ID}.desktop" @ONLY)
configure_file(packaging/fryshop.metainfo.xml.in "${_generated}/${FRYSHOP_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${_generated}/${FRYSHOP_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_generated}/${FRYSHOP_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

install(FILES LICENSE THIRD-PARTY-NOTICES.md CHANGELOG.md README.md DESTINATION "${_docdir}")
# Debian looks for the licences in doc/<package>/copyright.
configure_file(packaging/copyright.in "${_generated}/copyright" @ONLY)
install(FILES "${_generated}/copyright" DESTINATION "${_docdir}")

# The icon, drawn as SVG for the game, in the hicolor theme: as it is, and rasterised at the
# usual sizes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(_icon_svg "${FRYSHOP_CONTENT_SOURCE}/art/App/icon.svg")
set(_icons)
foreach(_size 16 22 24 32 48 64 128 256 512)
  set(_png "${_generated}/icons/${_size}/${FRYSHOP_APP_ID}.png")
  add_custom_command(OUTPUT "${_png}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_generated}/icons/${_size}"
    COMMAND "${RSVG_CONVERT}" --width ${_size} --height ${_size} --output "${_png}" "${_icon_svg}"
    DEPENDS "${_icon_svg}" VERBATIM)
  list(APPEND _icons "${_png}")
  install(FILES "${_png}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${_size}x${_size}/apps")
endforeach()
install(FILES "${_icon_svg}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
        RENAME "${FRYSHOP_APP_ID}.svg")

# Man pages made by help2man from each program's --help and --version, with the sections in
# packaging/man/<program>.h2m; compressed as Debian keeps them.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(_manpages)
foreach(_program fryshop fryshop-sim fryshop-save)
  set(_include "${PROJECT_SOURCE_DIR}/packaging/man/${_program}.h2m")
  set(_page "${_generated}/man/${_program}.6")
  add_custom_command(OUTPUT "${_page}.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_generated}/man"
    COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=${_release_epoch}
            "${HELP2MAN}" --no-info --section=6 --manual=Games --source=FryShop
            "--include=${_include}" "--output=${_page}" "$<TARGET_FILE:${_program}>"
    COMMAND "${GZIP}" -n -9 -f "${_page}"
    DEPENDS ${_program} "${_include}" VERBATIM)
  list(APPEND _manpages "${_page}.gz")
  install(FILES "${_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
endforeach()

add_custom_target(fryshop_desktop_files ALL DEPENDS ${_icons} ${_manpages})

# The Debian package.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "fryshop")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "The FryShop developers")
set(CPACK_PACKAGE_CONTACT "${FRYSHOP_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fried-chicken shop-management game")
set(CPACK_PACKAGE_HOMEPAGE_URL "${FRYSHOP_HOMEPAGE}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FRYSHOP_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE "xz")
# The long description below the summary line; CPack indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "FryShop is a single-player shop-management game. Buy the day's raw
chicken, fry it by holding the oil basket, and sell it to the customers
who walk past; grow the shop with recipe research, employees, the chef,
building upgrades, buffs, marketing and a chain of 49 quests. In Korean
and English.
.
The package also holds fryshop-sim, which plays the game headless with a
bot for balancing and replays recorded runs, and fryshop-save, which
looks into and makes save files.")
include(CPack)
