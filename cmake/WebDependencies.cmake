# The web build's libraries: the prefix that tools/web/build-libs.sh fills (WebAssembly archives
# and header-only libraries), as the same target names the native build gets from its packages.
# Archives are named by path: "-lSDL2_mixer" would make emcc reach for its own port.
set(MH_WEB_PREFIX "" CACHE PATH "Prefix made by tools/web/build-libs.sh")
if(NOT EXISTS "${MH_WEB_PREFIX}/.complete")
  message(FATAL_ERROR "MH_WEB_PREFIX (${MH_WEB_PREFIX}) holds no libraries: run tools/web/build-libs.sh first")
endif()
set(_web_include "${MH_WEB_PREFIX}/include")
set(_web_lib "${MH_WEB_PREFIX}/lib")

function(mh_web_library target)
  cmake_parse_arguments(ARG "" "" "ARCHIVES;INCLUDES;DEFINES;LINKS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(a IN LISTS ARG_ARCHIVES)
    list(APPEND archives "${_web_lib}/${a}")
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${_web_include};${ARG_INCLUDES}"
    INTERFACE_COMPILE_DEFINITIONS "${ARG_DEFINES}"
    INTERFACE_LINK_LIBRARIES "${archives};${ARG_LINKS}")
endfunction()

mh_web_library(PkgConfig::SDL2 ARCHIVES libSDL2.a INCLUDES "${_web_include}/SDL2")
mh_web_library(PkgConfig::SDL2_IMAGE ARCHIVES libSDL2_image.a LINKS PkgConfig::SDL2)
mh_web_library(PkgConfig::SDL2_MIXER ARCHIVES libSDL2_mixer.a LINKS PkgConfig::SDL2)
mh_web_library(PkgConfig::SDL2_TTF ARCHIVES libSDL2_ttf.a libfreetype.a libz.a LINKS PkgConfig::SDL2)
mh_web_library(box2d::box2d ARCHIVES libbox2d.a)
mh_web_library(glm::glm)
mh_web_library(nlohmann_json::nlohmann_json)
# Debian's spdlog is built on an outside fmt; here both are used as headers alone.
mh_web_library(spdlog::spdlog DEFINES FMT_HEADER_ONLY)
mh_web_library(CLI11::CLI11)
mh_web_library(GTest::gtest ARCHIVES libgtest.a)
