# Fails when a file includes a header of a layer above its own. There is one
# order of the subsystems, LAYERS, for the logic and the windows alike: a
# subsystem's logic may use the logic of the subsystems before it; its
# windows (its ui/ folder) may use its own logic and the logic and windows of
# the subsystems before it, never a later subsystem's logic or windows; logic
# never uses a window. The tests follow the same order: the logic tests of
# tests/<subsystem>/ are held to that subsystem's logic, its window tests
# (tests/<subsystem>/windows/) to its windows, except that window tests may
# drive the assembled program (the app subsystem: the main window and its
# settings). Run as
#   cmake -DSOURCE_DIR=... -DLAYERS="platform;results;..." -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(problems "")

# Checks the includes of `files` for code of the subsystem `dir`; `windows`
# tells whether that code is a window (may include windows of its own rank and
# below), `program` whether it may use the app subsystem whatever its rank.
function(check_includes dir windows program files)
  list(FIND LAYERS ${dir} own_rank)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
    file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" top "${header}")
      list(FIND LAYERS "${top}" rank)
      if(rank LESS 0 OR (program AND top STREQUAL "app"))
        continue()
      endif()
      if(header MATCHES "/ui/" AND NOT windows)
        string(APPEND problems "  ${shown}: logic includes a window header ${header}\n")
      elseif(rank GREATER own_rank)
        string(APPEND problems "  ${shown}: ${dir} includes ${header} from the higher layer ${top}\n")
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

foreach(dir IN LISTS LAYERS)
  file(GLOB_RECURSE logic ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  # The program's entry opens the main window: it stands above every layer.
  list(FILTER logic EXCLUDE REGEX "/${dir}/ui/|/app/main\\.cpp$")
  check_includes(${dir} FALSE FALSE "${logic}")
  file(GLOB_RECURSE windows ${SOURCE_DIR}/${dir}/ui/*.h ${SOURCE_DIR}/${dir}/ui/*.cpp)
  check_includes(${dir} TRUE FALSE "${windows}")

  file(GLOB_RECURSE logic_tests ${SOURCE_DIR}/tests/${dir}/*.h ${SOURCE_DIR}/tests/${dir}/*.cpp)
  list(FILTER logic_tests EXCLUDE REGEX "/tests/${dir}/windows/")
  check_includes(${dir} FALSE FALSE "${logic_tests}")
  file(GLOB_RECURSE window_tests ${SOURCE_DIR}/tests/${dir}/windows/*.h ${SOURCE_DIR}/tests/${dir}/windows/*.cpp)
  check_includes(${dir} TRUE TRUE "${window_tests}")
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layer order (${LAYERS}):\n${problems}")
endif()
