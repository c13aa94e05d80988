# The browser build of the game (included by src/CMakeLists.txt under emscripten): the same
# libraries as the desktop, the page's glue in platform/web, and build/web/ laid out for a plain
# static host: index.html, index.js, index.wasm, index.data (assets and the font subset),
# manifest, icons and the service worker.

# No fontconfig and no libpng in the page: platform_sdl takes its page versions from
# platform/sdl/web (the one font the build bundles; PNG files written through SDL2_image), so the
# layers stay as on the desktop.
get_target_property(_sdl_sources platform_sdl SOURCES)
list(FILTER _sdl_sources EXCLUDE REGEX "/platform/sdl/(FontLocator|FastPng)\\.cpp$")
list(APPEND _sdl_sources ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/web/FontLocator.cpp
     ${CMAKE_CURRENT_SOURCE_DIR}/platform/sdl/web/FastPng.cpp)
set_target_properties(platform_sdl PROPERTIES SOURCES "${_sdl_sources}")

moocafe_library(platform_web platform/web platform_headless)
target_link_libraries(moocafe PRIVATE platform_web)

set(_shell ${CMAKE_CURRENT_SOURCE_DIR}/platform/web/shell)
set(MOOCAFE_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the built page")
set(_out ${MOOCAFE_WEB_OUT})

# The Japanese font cut to the characters of the editor data and the sources.
find_program(MOOCAFE_PYFTSUBSET pyftsubset REQUIRED)
set(MOOCAFE_WEB_FONT /usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf CACHE FILEPATH "Font the web build cuts (the proportional one the desktop prefers)")
file(GLOB_RECURSE _texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json ${CMAKE_SOURCE_DIR}/src/*.cpp
     ${CMAKE_SOURCE_DIR}/src/*.h)
set(_font ${CMAKE_CURRENT_BINARY_DIR}/web-data/fonts/moocafe-ja.ttf)
add_custom_command(
  OUTPUT ${_font}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/web-data/fonts
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-font-subset ${MOOCAFE_WEB_FONT} ${_font} ${CMAKE_SOURCE_DIR}/assets
          ${CMAKE_SOURCE_DIR}/src
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/web-font-subset ${MOOCAFE_WEB_FONT} ${_texts}
  COMMENT "Cutting the Japanese font to the game's texts")
add_custom_target(moocafe_web_font DEPENDS ${_font})
add_dependencies(moocafe moocafe_web_font)

# Debian's emscripten runs node on Debian's modules (acorn) when it links.
set_property(TARGET moocafe PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")

file(GLOB_RECURSE _assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_target_properties(moocafe PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${_out}
                                         LINK_DEPENDS "${_shell}/index.html;${_shell}/pre.js;${_shell}/library.js;${_font};${_assets}")
target_link_options(
  moocafe PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  -sMINIFY_HTML=0
  -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=ccall
  -lidbfs.js
  "SHELL:--shell-file ${_shell}/index.html"
  "SHELL:--pre-js ${_shell}/pre.js"
  "SHELL:--js-library ${_shell}/library.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${_font}@/fonts/moocafe-ja.ttf"
  "SHELL:--exclude-file *.md")

# Manifest, icons and the service worker beside the page; the worker's cache is named by the
# build's files, so a new build replaces it.
add_custom_command(
  TARGET moocafe POST_BUILD
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/web-finish ${_shell} ${_out}
  COMMENT "Manifest, icons and service worker")
