# The browser build's libraries, under the names the desktop build finds them by, so the
# targets in src/ link the same way: SDL2 and its satellites, FreeType and SQLite as emscripten
# built them (scripts/web-libs, found through CMAKE_PREFIX_PATH), and the header-only libraries
# from the host's Debian packages.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
find_package(SDL2 REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH})
find_package(freetype REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH})
# SDL2_image's static config asks for the JPEG and PNG packages even with its own stb loaders.
add_library(JPEG::JPEG INTERFACE IMPORTED)
add_library(PNG::PNG INTERFACE IMPORTED)
set(JPEG_FOUND TRUE)
set(PNG_FOUND TRUE)
find_package(SDL2_image REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH})
find_package(SDL2_ttf REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH})
find_package(SDL2_mixer REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH})
find_library(MOOCAFE_WEB_SQLITE sqlite3 REQUIRED NO_DEFAULT_PATH PATHS ${CMAKE_PREFIX_PATH}/lib)

function(moocafe_web_target name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()
moocafe_web_target(PkgConfig::SDL2 SDL2::SDL2-static)
moocafe_web_target(PkgConfig::SDL2_IMAGE SDL2_image::SDL2_image-static)
moocafe_web_target(PkgConfig::SDL2_TTF SDL2_ttf::SDL2_ttf-static)
moocafe_web_target(PkgConfig::SDL2_MIXER SDL2_mixer::SDL2_mixer-static)
moocafe_web_target(PkgConfig::FONTCONFIG)  # the page has none: one font is bundled
moocafe_web_target(PkgConfig::LIBPNG)      # screenshots go through SDL2_image (platform/web/PagePng.cpp)
moocafe_web_target(Threads::Threads)       # no threads in the page
moocafe_web_target(SQLite::SQLite3 ${MOOCAFE_WEB_SQLITE})
set_target_properties(SQLite::SQLite3 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_PREFIX_PATH}/include)

# Header-only libraries: their folders alone, not all of the host's /usr/include.
set(_host ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${_host})
foreach(dir nlohmann CLI tweeny)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${_host}/${dir} SYMBOLIC)
endforeach()
moocafe_web_target(nlohmann_json::nlohmann_json)
moocafe_web_target(CLI11::CLI11)
include_directories(SYSTEM ${_host})

# The game catches exceptions; emscripten's default turns every throw into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
