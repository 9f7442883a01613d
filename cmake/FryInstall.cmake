# Installing FryShop on a Linux desktop: the programs, the content, the desktop entry, the
# AppStream metadata, the icons, the man pages and the notices, laid out by GNUInstallDirs.
# `make package` builds the Debian packages from debian/ with dpkg-buildpackage, on these same
# rules. The browser build has none of this.

set(FRYSHOP_PACKAGE_MAINTAINER "FryShop maintainers <maintainers@fryshop.example.org>" CACHE STRING "Maintainer field of the Debian package")
set(FRYSHOP_RELEASE_DATE "2026-12-24")
# The man pages carry the release's date, not the build's (a build is then reproducible).
execute_process(COMMAND date -u -d "${FRYSHOP_RELEASE_DATE}" +%s OUTPUT_VARIABLE _release_epoch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(_docdir "${CMAKE_INSTALL_DATAROOTDIR}/doc/fryshop")
set(_generated "${PROJECT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${_generated}")

install(TARGETS fryshop fryshop-sim fryshop-save fryshop-services RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The server's systemd unit (it runs /usr/bin/fryshop-services, as packaged).
install(FILES packaging/fryshop-services.service DESTINATION lib/systemd/system)

# The content, fonts with their licence; the pictures' note for their generator stays behind.
install(DIRECTORY "${FRYSHOP_CONTENT_SOURCE}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/fryshop"
        REGEX "/art/README\\.md$" EXCLUDE)

# The desktop entry and the metainfo in English, translated by msgfmt from the catalogues that
# scripts/i18n/po.py writes of each language's terms "package..." (content/i18n/<code>/desktop.json).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(MSGFMT msgfmt REQUIRED)
configure_file(packaging/fryshop.desktop.in "${_generated}/english/${FRYSHOP_APP_ID}.desktop" @ONLY)
# msgfmt --xml finds the metainfo's rules (appstream's metainfo.its) by the file's name.
configure_file(packaging/fryshop.metainfo.xml.in "${_generated}/english/${FRYSHOP_APP_ID}.metainfo.xml" @ONLY)
file(GLOB _package_texts CONFIGURE_DEPENDS "${FRYSHOP_CONTENT_SOURCE}/i18n/*/desktop.json"
     "${FRYSHOP_CONTENT_SOURCE}/i18n/*/language.json")
add_custom_command(
  OUTPUT "${_generated}/${FRYSHOP_APP_ID}.desktop" "${_generated}/${FRYSHOP_APP_ID}.metainfo.xml"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${_generated}/po"
  COMMAND Python3::Interpreter -B "${PROJECT_SOURCE_DIR}/scripts/i18n/po.py" desktop "${FRYSHOP_CONTENT_SOURCE}"
          "${_generated}/po"
  COMMAND "${MSGFMT}" --desktop "--template=${_generated}/english/${FRYSHOP_APP_ID}.desktop" -d "${_generated}/po"
          -o "${_generated}/${FRYSHOP_APP_ID}.desktop"
  COMMAND "${MSGFMT}" --xml "--template=${_generated}/english/${FRYSHOP_APP_ID}.metainfo.xml" -d "${_generated}/po"
          -o "${_generated}/${FRYSHOP_APP_ID}.metainfo.xml"
  DEPENDS "${_generated}/english/${FRYSHOP_APP_ID}.desktop" "${_generated}/english/${FRYSHOP_APP_ID}.metainfo.xml"
          "${PROJECT_SOURCE_DIR}/scripts/i18n/po.py" "${PROJECT_SOURCE_DIR}/scripts/i18n/texts.py" ${_package_texts}
  COMMENT "Translating the desktop entry and the metainfo" VERBATIM)
install(FILES "${_generated}/${FRYSHOP_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${_generated}/${FRYSHOP_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

install(FILES LICENSE THIRD-PARTY-NOTICES.md CHANGELOG.md README.md DESTINATION "${_docdir}")
# Debian looks for the licences in doc/<package>/copyright; the package's file serves all.
install(FILES debian/copyright DESTINATION "${_docdir}")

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
# packaging/man/<program>.h2m; compressed as Debian keeps them. The games are in section 6,
# the server in section 1. A program with subcommands gets their help too (help2man reads
# only the top one): packaging/man/subcommands.sh puts it in the .h2m's place.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(_manpages)
foreach(_entry "fryshop:6:Games" "fryshop-sim:6:Games" "fryshop-save:6:Games" "fryshop-services:1:User Commands")
  string(REPLACE ":" ";" _entry "${_entry}")
  list(GET _entry 0 _program)
  list(GET _entry 1 _section)
  list(GET _entry 2 _manual)
  set(_include "${_generated}/man/${_program}.h2m")
  set(_page "${_generated}/man/${_program}.${_section}")
  add_custom_command(OUTPUT "${_page}.gz"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_generated}/man"
    COMMAND bash "${PROJECT_SOURCE_DIR}/packaging/man/subcommands.sh" "$<TARGET_FILE:${_program}>"
            "${PROJECT_SOURCE_DIR}/packaging/man/${_program}.h2m" "${_include}"
    COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=${_release_epoch}
            "${HELP2MAN}" --no-info --section=${_section} "--manual=${_manual}" --source=FryShop
            "--include=${_include}" "--output=${_page}" "$<TARGET_FILE:${_program}>"
    COMMAND "${GZIP}" -n -9 -f "${_page}"
    DEPENDS ${_program} "${PROJECT_SOURCE_DIR}/packaging/man/${_program}.h2m"
            "${PROJECT_SOURCE_DIR}/packaging/man/subcommands.sh" VERBATIM)
  list(APPEND _manpages "${_page}.gz")
  install(FILES "${_page}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man${_section}")
endforeach()

add_custom_target(fryshop_desktop_files ALL DEPENDS ${_icons} ${_manpages} "${_generated}/${FRYSHOP_APP_ID}.desktop"
                  "${_generated}/${FRYSHOP_APP_ID}.metainfo.xml")
