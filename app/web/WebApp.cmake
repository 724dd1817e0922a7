# The browser build of the app: the module and the page around it in KD_WEB_OUT, with the
# shipped data of a native build (KD_WEB_SHIPPED_DIR) beside it.
set(KD_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "Folder of the static site")
set(KD_WEB_SHIPPED_DIR "" CACHE PATH "Shipped data made by a native build")
if(NOT KD_WEB_SHIPPED_DIR)
  message(FATAL_ERROR "The browser build needs -DKD_WEB_SHIPPED_DIR=<a native build's shipped folder>")
endif()
# Files the app reads from the machine natively, the page puts them at the same paths: the fonts
# the font cache names.
file(STRINGS ${PROJECT_SOURCE_DIR}/engine/render/FontCache.h font_lines REGEX "\"/usr/share/fonts/[^\"]+\"")
set(KD_WEB_SYSTEM_FILES "")
foreach(line ${font_lines})
  string(REGEX MATCH "/usr/share/fonts/[^\"]+" font "${line}")
  list(APPEND KD_WEB_SYSTEM_FILES ${font})
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/render/FontCache.h)
# Handed to the layout script as one argument, the paths joined by "|".
list(JOIN KD_WEB_SYSTEM_FILES "|" system_files)
set_target_properties(kanji-drill PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KD_WEB_OUT} SUFFIX .js)
target_link_options(kanji-drill PRIVATE
  -pthread -sPTHREAD_POOL_SIZE=24 -sINITIAL_MEMORY=1073741824
  -sTOTAL_STACK=16777216 -sDEFAULT_PTHREAD_STACK_SIZE=8388608 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency,ccall]"
  # kd_drive: the browser tests' entry (engine/debug/web).
  "-sEXPORTED_FUNCTIONS=[_main,_kd_drive]"
  # SDL's browser audio asks for these (the sound starts with the first tap or key).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/web/sdl-library-funcs.json")
# Laid out on every build, so that a change to the page alone reaches the site too.
add_custom_target(kanji-drill-site ALL
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_CURRENT_SOURCE_DIR}/web/page -DSHIPPED=${KD_WEB_SHIPPED_DIR}
          "-DSYSTEM_FILES=${system_files}"
          -DOUT=${KD_WEB_OUT} -DSOURCE=${CMAKE_CURRENT_SOURCE_DIR}/web -P ${CMAKE_CURRENT_SOURCE_DIR}/web/LaySite.cmake
  COMMENT "Laying out the site in ${KD_WEB_OUT}" VERBATIM)
add_dependencies(kanji-drill-site kanji-drill)
