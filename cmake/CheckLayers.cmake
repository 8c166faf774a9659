# Fails when a file includes a header of a layer above its own: the
# subsystems' logic in the order of LAYERS (each may use those before it),
# the windows (ui/ folders) above all logic. Run as
#   cmake -DSOURCE_DIR=... -DLAYERS="platform;scan;..." -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

set(problems "")
list(LENGTH LAYERS layer_count)
foreach(dir IN LISTS LAYERS)
  list(FIND LAYERS ${dir} own_rank)
  file(GLOB_RECURSE files ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(file IN LISTS files)
    if(file MATCHES "/ui/" OR file MATCHES "/app/main\\.cpp$")
      continue()  # the windows, and the program that opens them, may use every layer
    endif()
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      string(REGEX MATCH "^[^/]+" top "${header}")
      list(FIND LAYERS "${top}" rank)
      if(rank LESS 0)
        continue()
      endif()
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      if(header MATCHES "/ui/")
        string(APPEND problems "  ${shown}: logic includes a window header ${header}\n")
      elseif(rank GREATER own_rank)
        string(APPEND problems "  ${shown}: ${dir} includes ${header} from the higher layer ${top}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Includes against the layer order (${LAYERS}):\n${problems}")
endif()
