# fry_module(<name> [DEPS targets...] [DESKTOP_DEPS targets...])
# One static library per folder of src/: every .cpp of the folder goes in. In the browser
# build a file of the folder's web/ subfolder takes the place of the file of the same name
# (the browser's way of doing the same thing), and DESKTOP_DEPS are left out.
# Each module's rank is its place in the order the modules are declared (src/CMakeLists.txt,
# lowest first): a module may declare only modules of a lower rank, which the include check
# holds it to.
function(fry_module name)
  cmake_parse_arguments(ARG "" "" "DEPS;DESKTOP_DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY FRYSHOP_MODULE_ORDER fry_${name})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(EMSCRIPTEN)
    file(GLOB _web_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp")
    foreach(_web ${_web_sources})
      get_filename_component(_file "${_web}" NAME)
      list(REMOVE_ITEM _sources "${CMAKE_CURRENT_SOURCE_DIR}/${_file}")
    endforeach()
    list(APPEND _sources ${_web_sources})
  else()
    list(APPEND ARG_DEPS ${ARG_DESKTOP_DEPS})
  endif()
  if(_sources)
    add_library(fry_${name} STATIC ${_sources})
    target_include_directories(fry_${name} PUBLIC
      "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(fry_${name} PUBLIC ${ARG_DEPS} PRIVATE fry_warnings)
  else()
    add_library(fry_${name} INTERFACE)
    target_include_directories(fry_${name} INTERFACE
      "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(fry_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# fry_test(<name> [DEPS targets...]) : one GoogleTest program per test folder.
# Tests of a suite whose name ends in "Soak" are labelled "soak" and left to `make soak`.
function(fry_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(NOT _sources)
    return()
  endif()
  add_executable(${name} ${_sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} fry_test_support GTest::gtest_main GTest::gmock fry_warnings)
  # XDG_CONFIG_HOME keeps the games that tests start away from the player's own settings.
  # The environment reaches the tests through a launcher: test discovery in this CMake drops
  # list-valued ENVIRONMENT properties.
  set(_env "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;FRYSHOP_CONTENT_DIR=${PROJECT_SOURCE_DIR}/content;FRYSHOP_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data;FRYSHOP_BUILD_DIR=${PROJECT_BINARY_DIR};XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-config")
  # Under the sanitizers the windows draw in software: the offscreen display's GL driver
  # (Mesa) leaves allocations behind at exit that LeakSanitizer would charge to us.
  if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
    list(APPEND _env "SDL_RENDER_DRIVER=software;SDL_FRAMEBUFFER_ACCELERATION=0")
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;${_env}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "-*Soak.*")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "*Soak.*" PROPERTIES LABELS soak)
endfunction()
