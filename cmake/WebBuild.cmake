# The browser build with emscripten (configured by `make web`): the game's libraries, the web
# backends of src/platform/web and the page of src/app/fryshop-web. No SDL, OpenSSL, libcurl,
# tests or benchmarks; nothing is fetched (emscripten's ports are never used).
#
# Debian's header-only libraries live in /usr/include beside the host's C library, whose
# headers must never meet emscripten's: each library is reached through a link in a folder
# of its own.
set(FRYSHOP_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${FRYSHOP_WEB_INCLUDE}")
foreach(_header nlohmann/json.hpp spdlog/spdlog.h fmt/format.h fast_float/fast_float.h)
  get_filename_component(_folder "${_header}" DIRECTORY)
  find_path(_found_${_folder} "${_header}" PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT _found_${_folder})
    message(FATAL_ERROR "The browser build needs ${_header} (scripts/install-deps.sh installs it)")
  endif()
  file(CREATE_LINK "${_found_${_folder}}/${_folder}" "${FRYSHOP_WEB_INCLUDE}/${_folder}" SYMBOLIC)
endforeach()

add_library(fry_web_headers INTERFACE)
target_include_directories(fry_web_headers SYSTEM INTERFACE "${FRYSHOP_WEB_INCLUDE}")
add_library(nlohmann_json::nlohmann_json ALIAS fry_web_headers)

# spdlog and {fmt} compiled into the game from their headers.
add_library(fry_web_spdlog INTERFACE)
target_link_libraries(fry_web_spdlog INTERFACE fry_web_headers)
target_compile_definitions(fry_web_spdlog INTERFACE SPDLOG_HEADER_ONLY FMT_HEADER_ONLY)
add_library(spdlog::spdlog ALIAS fry_web_spdlog)
add_library(fmt::fmt ALIAS fry_web_spdlog)
add_library(FastFloat::fast_float ALIAS fry_web_headers)

# The page runs on one thread: a threaded build would need shared memory, which browsers
# give only to pages served with cross-origin isolation.
add_library(Threads::Threads INTERFACE IMPORTED)

# Its libc++ keeps the coroutine library under std::experimental (see src/engine/Coroutine.h);
# clang 14 warns about every coroutine found there.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# -O2 (not -O3): nearly as fast here, and smaller and quicker to build.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-O2")

# C++ exceptions are caught (saves and tables report what they cannot read by throwing).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Debian's emscripten finds its JavaScript parser only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
