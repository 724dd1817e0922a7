# Shared helpers of the build.

# kd_add_subdirs(): add every direct subfolder of the current folder that has a CMakeLists.txt,
# so that a new subsystem folder joins the build without editing a shared file.
function(kd_add_subdirs)
  file(GLOB _dirs LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _dirs)
  foreach(_dir ${_dirs})
    if(IS_DIRECTORY ${_dir} AND EXISTS ${_dir}/CMakeLists.txt)
      add_subdirectory(${_dir})
    endif()
  endforeach()
endfunction()

# kd_library(NAME SOURCES... [LINK libs...]): a static library of our own, headers found from the
# repository root (#include "engine/log/Log.h").
function(kd_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  endif()
endfunction()

if(EMSCRIPTEN)
  return()  # the browser build makes neither tests nor benchmarks
endif()

# kd_test(NAME SOURCES... [LINK libs...] [LABELS labels...]): a GoogleTest executable in
# build/bin, registered with CTest.
find_package(GTest REQUIRED)
function(kd_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "KD_SOURCE_DIR=${CMAKE_SOURCE_DIR};KD_SHIPPED_DIR=${KD_SHIPPED_DIR};SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
  if(ARG_LABELS)
    set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}")
  endif()
endfunction()

# kd_benchmark(NAME SOURCES... [LINK libs...]): a Google Benchmark executable named bench-NAME in
# build/bin; `make bench` runs them all. Not part of `make test`.
find_package(benchmark REQUIRED)
function(kd_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(bench-${name} ${ARG_SOURCES})
  target_include_directories(bench-${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(bench-${name} PRIVATE ${ARG_LINK} benchmark::benchmark)
endfunction()
