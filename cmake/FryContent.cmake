# The game's content (content/): the list of its files compiled into the engine, so that
# every program can check at its start that the content it finds is whole, and the place
# where the programs look for it. That place is share/fryshop beside the programs' bin
# folder, as installed; the build tree mirrors it with a link to the source's content, so
# no program carries a path of the source tree.

set(FRYSHOP_CONTENT_SOURCE "${PROJECT_SOURCE_DIR}/content")
file(RELATIVE_PATH FRYSHOP_CONTENT_BESIDE_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/fryshop")

# The build tree's programs land in bin/; their content is the source's.
set(_beside "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${FRYSHOP_CONTENT_BESIDE_PROGRAM}")
cmake_path(NORMAL_PATH _beside)
string(REGEX REPLACE "/$" "" _beside "${_beside}")
cmake_path(GET _beside PARENT_PATH _beside_parent)
file(MAKE_DIRECTORY "${_beside_parent}")
if(IS_SYMLINK "${_beside}")
  file(READ_SYMLINK "${_beside}" _target)
  if(NOT _target STREQUAL FRYSHOP_CONTENT_SOURCE)
    file(REMOVE "${_beside}")  # the source tree moved
  endif()
endif()
if(NOT IS_SYMLINK "${_beside}")
  file(CREATE_LINK "${FRYSHOP_CONTENT_SOURCE}" "${_beside}" SYMBOLIC)
endif()

# fry_content_manifest(<target>): adds the generated list of content files to <target>.
# Only the files the game reads count; notes such as READMEs and licences are installed
# but not required.
function(fry_content_manifest target)
  set(_patterns)
  foreach(_ext csv json svg png ttf wav ogg)
    list(APPEND _patterns "${FRYSHOP_CONTENT_SOURCE}/*.${_ext}")
  endforeach()
  file(GLOB_RECURSE _files RELATIVE "${FRYSHOP_CONTENT_SOURCE}" CONFIGURE_DEPENDS ${_patterns})
  list(SORT _files)
  set(_entries "")
  foreach(_file ${_files})
    if(_file MATCHES "[\"\\\\]")
      message(FATAL_ERROR "content/${_file}: a content file name cannot hold quotes or backslashes")
    endif()
    string(APPEND _entries "    \"${_file}\",\n")
  endforeach()
  list(LENGTH _files FRYSHOP_CONTENT_FILE_COUNT)
  set_property(GLOBAL PROPERTY FRYSHOP_CONTENT_FILE_COUNT ${FRYSHOP_CONTENT_FILE_COUNT})
  set(FRYSHOP_CONTENT_FILE_LIST "${_entries}")
  # Written only when the list changes, so that a reconfigure rebuilds nothing.
  configure_file("${PROJECT_SOURCE_DIR}/cmake/ContentManifest.cpp.in"
                 "${PROJECT_BINARY_DIR}/generated/ContentManifest.cpp" @ONLY)
  target_sources(${target} PRIVATE "${PROJECT_BINARY_DIR}/generated/ContentManifest.cpp")
endfunction()
