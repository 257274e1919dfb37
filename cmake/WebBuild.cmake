# How the game is built for browsers and node: the compiler and link settings every web target
# shares, the page (meadowhouse.js with its assets) and the headless driver for node.
include("${CMAKE_CURRENT_LIST_DIR}/WebDependencies.cmake")

option(MH_WEB_THREADS "Build with threads (the page then needs cross-origin isolation headers)" OFF)

# emcc's JavaScript tools and the tests run under node; node 20's fetch cannot read local files,
# which emscripten's loader would otherwise try.
set(MH_NODE "node;--no-experimental-fetch" CACHE STRING "node command for the web build's tests")
set(CMAKE_CROSSCOMPILING_EMULATOR "${MH_NODE}" CACHE STRING "" FORCE)

# Exceptions stay on: the game reports bad scene files and saves by throwing inside a boundary.
# Clang 14 finds the coroutine types in libc++ 13's std::experimental (platform/core/Coroutine.h)
# and warns that a later compiler will not; this toolchain is fixed, so the warning says nothing.
target_compile_options(mh_options INTERFACE -fexceptions -Wno-deprecated-experimental-coroutine)
# What emscripten's own SDL2 port adds to the link (our SDL2 is built from Debian's source). The
# names start with '$', which no shell and no build tool leaves alone, so they go in a file.
set(_web_sdl_functions "${CMAKE_BINARY_DIR}/web-sdl-functions.txt")
file(WRITE "${_web_sdl_functions}" "$autoResumeAudioContext\n$dynCall\n")
target_link_options(mh_options INTERFACE -fexceptions
  -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  # The C library's socket calls (reachability checks) reach these from JavaScript.
  "-sEXPORTED_FUNCTIONS=_main,_htons,_ntohs"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${_web_sdl_functions}")
if(MH_WEB_THREADS)
  target_compile_options(mh_options INTERFACE -pthread)
  # Threads come from a pool made at start-up, so starting one never waits on the browser (which
  # could not answer while the starting thread blocks it): the game's own (scene reads, the ads
  # SDK, art) and the tests' writers fit in it.
  target_link_options(mh_options INTERFACE -pthread -sPTHREAD_POOL_SIZE=12)
endif()

# A program for node: the host's files as they are (scripts, dumps, test data), no page.
function(mh_node_program target)
  target_link_options(${target} PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node)
endfunction()

# The page: web/index.html and web/loader.js with the game's files, the single-threaded build at
# the top and the threaded one in threads/ (the loader picks). The threaded preset writes into
# the web preset's page, so build/web/page holds both once both are built.
set(MH_WEB_PAGE_DIR "${CMAKE_BINARY_DIR}/page" CACHE PATH "Folder of the page the build fills")

# The page's program: assets packed beside it, the data folder kept in the browser's IndexedDB.
function(mh_web_page target)
  set(environment web)
  set(subdir "")
  set(files $<TARGET_FILE_DIR:${target}>/${target}.js $<TARGET_FILE_DIR:${target}>/${target}.wasm
            $<TARGET_FILE_DIR:${target}>/${target}.data)
  if(MH_WEB_THREADS)
    set(environment web,worker)
    set(subdir "/threads")
    list(APPEND files $<TARGET_FILE_DIR:${target}>/${target}.worker.js)
  endif()
  target_link_options(${target} PRIVATE -sENVIRONMENT=${environment} -lidbfs.js
    "--preload-file=${MH_ASSETS_DIR}@/assets" -sEXPORTED_RUNTIME_METHODS=ccall)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory "${MH_WEB_PAGE_DIR}${subdir}"
    COMMAND ${CMAKE_COMMAND} -E copy ${files} "${MH_WEB_PAGE_DIR}${subdir}"
    COMMAND ${CMAKE_COMMAND} -E copy "${PROJECT_SOURCE_DIR}/web/index.html" "${PROJECT_SOURCE_DIR}/web/loader.js"
            "${MH_WEB_PAGE_DIR}"
    COMMENT "The page in ${MH_WEB_PAGE_DIR}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/web/index.html;${PROJECT_SOURCE_DIR}/web/loader.js")
endfunction()
