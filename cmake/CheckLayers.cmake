# Checks the include graph of a source tree (core/ or ui/) against its layer order.
#   cmake -DROOT=<folder holding the tree> [-DTREE=core|ui] -DLAYERS=<a;b;...>
#         [-DROOT_FILES=<prefix=layer;...>] [-DROOT_LAYER=<layer>] [-DQT_FREE=ON]
#         [-DSTAMP=<file>] -P CheckLayers.cmake
# A file's layer is its folder below TREE (ui/pages/grid_page.h: pages). A file
# directly in TREE takes the layer of the first ROOT_FILES entry whose prefix
# begins its name (main_window=window), else ROOT_LAYER; without ROOT_LAYER it
# is not checked. Fails, naming each offending line, when
#   - a file includes "TREE/..." of a layer later in LAYERS,
#   - a file lies in a folder of TREE that LAYERS does not name,
#   - with QT_FREE, a file includes a Qt header (the core is toolkit-free).
# On success it touches STAMP, so the build reruns it only when a file changes.
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DROOT=<dir> [-DTREE=core|ui] -DLAYERS=<list> [-DSTAMP=<file>] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
if(NOT TREE)
  set(TREE core)
endif()

# The layer of a path below ROOT ("ui/pages/x.h", "ui/main_window.h"), empty
# for a file of TREE's own folder that no rule places.
function(layer_of path out)
  set(layer "")
  if(path MATCHES "^${TREE}/([^/]+)/")
    set(layer ${CMAKE_MATCH_1})
  elseif(path MATCHES "^${TREE}/([^/]+)$")
    set(name ${CMAKE_MATCH_1})
    set(layer "${ROOT_LAYER}")
    foreach(rule IN LISTS ROOT_FILES)
      string(REPLACE "=" ";" rule "${rule}")
      list(GET rule 0 prefix)
      list(GET rule 1 to)
      string(FIND "${name}" "${prefix}" at)
      if(at EQUAL 0)
        set(layer ${to})
        break()
      endif()
    endforeach()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/${TREE}/*.h ${ROOT}/${TREE}/*.cpp)
set(faults)
foreach(f IN LISTS files)
  layer_of(${f} layer)
  if(layer STREQUAL "")
    continue()
  endif()
  list(FIND LAYERS ${layer} rank)
  if(rank LESS 0)
    list(APPEND faults "${f}: ${TREE}/${layer} has no place in the layer order (cmake/Layers.cmake)")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*\"(${TREE}/[^\"]+)\"")
      layer_of(${CMAKE_MATCH_1} to)
      list(FIND LAYERS "${to}" to_rank)
      if(to_rank GREATER rank)
        string(STRIP "${line}" line)
        list(APPEND faults "${f}: ${line}: ${TREE}/${layer} may not include ${TREE}/${to}, a layer above it")
      endif()
    elseif(QT_FREE AND line MATCHES "include[ \t]*<(Q[A-Za-z]*)")
      string(STRIP "${line}" line)
      list(APPEND faults "${f}: ${line}: the ${TREE} includes no Qt header")
    endif()
  endforeach()
endforeach()

if(faults)
  # One unwrapped line per fault, so that an editor can jump to it.
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults n)
  message(FATAL_ERROR "${n} wrong-way include(s) in ${TREE}/; the layers from the bottom: ${LAYERS}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
