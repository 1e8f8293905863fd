# The browser build: configured by scripts/web with emcmake, against the C
# libraries that scripts/web cross-builds from Debian's source packages into
# BLINGROAD_WEB_PREFIX, and the header-only libraries (nlohmann-json, stb)
# copied as they are into BLINGROAD_WEB_HEADERS. Only the game is built: no
# tests, tools or benchmarks (those run natively), no libcurl, OpenSSL or
# libepoxy (the page has fetch and WebGL 2).
set(BLINGROAD_WEB_PREFIX "" CACHE PATH "Prefix of the cross-built C libraries (scripts/web sets it)")
set(BLINGROAD_WEB_HEADERS "" CACHE PATH "Folder of the header-only libraries for the browser build")
if(NOT BLINGROAD_WEB_PREFIX OR NOT EXISTS "${BLINGROAD_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "the browser build needs the libraries scripts/web builds: run scripts/web")
endif()
set(web_prefix "${BLINGROAD_WEB_PREFIX}")

# The C++ library of Debian's emscripten lacks <coroutine> and the
# floating-point charconv functions: web/compat supplies both (and the compiler's note that the
# experimental names it then finds are going away is the shim's to know, not every file's).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine "SHELL:-isystem ${CMAKE_SOURCE_DIR}/web/compat"
                    "SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/FloatCharconv.h")
add_link_options(-fexceptions)

# web_library(TARGET LIBRARY... [INCLUDE dir...]): an imported target for a static library of the prefix.
function(web_library target)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDE" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files "")
  foreach(lib IN LISTS W_LIBS)
    if(NOT EXISTS "${web_prefix}/lib/${lib}")
      message(FATAL_ERROR "the browser build's prefix has no ${lib}: run scripts/web")
    endif()
    list(APPEND files "${web_prefix}/lib/${lib}")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_LINK_LIBRARIES "${files}"
                        INTERFACE_INCLUDE_DIRECTORIES "${web_prefix}/include;${W_INCLUDE}")
endfunction()

web_library(SQLite::SQLite3 LIBS libsqlite3.a)
web_library(PNG::PNG LIBS libpng16.a libz.a)
web_library(JPEG::JPEG LIBS libjpeg.a)
web_library(box2d::box2d LIBS libbox2d.a)
web_library(SDL2::SDL2 LIBS libSDL2.a INCLUDE "${web_prefix}/include/SDL2")
web_library(SDL2_ttf::SDL2_ttf LIBS libSDL2_ttf.a libfreetype.a libz.a INCLUDE "${web_prefix}/include/SDL2")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${BLINGROAD_WEB_HEADERS}")
add_library(bl_web_headers INTERFACE)
target_include_directories(bl_web_headers SYSTEM INTERFACE "${BLINGROAD_WEB_HEADERS}")
