# cmake -DHEADER=src/platform/web/PageKey.h -DOUTPUT=page-keys.js -P FryPageKeys.cmake
# Writes the page's script of the key numbers from the game's one list of them
# (FRYSHOP_PAGE_KEYS): $FryKeys.byName maps a KeyboardEvent's key to its number, and
# $FryKeys.<Name> is the number of a key by the game's name.
file(READ "${HEADER}" _header)
string(REGEX MATCHALL "X\\([A-Za-z]+, \"[A-Za-z]+\", KeyCode::[A-Za-z]+\\)" _lines "${_header}")
set(_number 0)
set(_by_name "")
set(_by_key "")
foreach(_line ${_lines})
  string(REGEX MATCH "X\\(([A-Za-z]+), \"([A-Za-z]+)\"" _ "${_line}")
  math(EXPR _number "${_number} + 1")
  string(APPEND _by_name "      ${CMAKE_MATCH_2}: ${_number},\n")
  string(APPEND _by_key "    ${CMAKE_MATCH_1}: ${_number},\n")
endforeach()
if(_number EQUAL 0)
  message(FATAL_ERROR "${HEADER} lists no keys")
endif()
file(WRITE "${OUTPUT}.new" "// Made from src/platform/web/PageKey.h when the page is built: the numbers the game knows
// the page's keys by.
mergeInto(LibraryManager.library, {
  $FryKeys: {
    // By the page's name of a key (the key of its KeyboardEvent).
    byName: {
${_by_name}    },
${_by_key}  },
});
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
