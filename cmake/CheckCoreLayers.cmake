# Checks the include graph of a core tree against the layer order.
#   cmake -DROOT=<folder holding core/> -DLAYERS=<a;b;...> [-DSTAMP=<file>] -P CheckCoreLayers.cmake
# Fails, naming each offending line, when
#   - a file includes "core/<folder>/..." of a folder later in LAYERS,
#   - a file lies in a folder of core/ that LAYERS does not name,
#   - a file includes a Qt header (the core is toolkit-free).
# On success it touches STAMP, so the build reruns it only when a file changes.
if(NOT ROOT OR NOT LAYERS)
  message(FATAL_ERROR "usage: cmake -DROOT=<dir> -DLAYERS=<list> [-DSTAMP=<file>] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

get_filename_component(ROOT "${ROOT}" ABSOLUTE)
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/core/*.h ${ROOT}/core/*.cpp)
set(faults)
foreach(f IN LISTS files)
  if(NOT f MATCHES "^core/([^/]+)/")
    continue()
  endif()
  set(layer ${CMAKE_MATCH_1})
  list(FIND LAYERS ${layer} rank)
  if(rank LESS 0)
    list(APPEND faults "${f}: core/${layer} has no place in the layer order (cmake/CoreLayers.cmake)")
    continue()
  endif()
  file(STRINGS ${ROOT}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS lines)
    if(line MATCHES "include[ \t]*\"core/([^/\"]+)/")
      set(to ${CMAKE_MATCH_1})
      list(FIND LAYERS ${to} to_rank)
      if(to_rank GREATER rank)
        string(STRIP "${line}" line)
        list(APPEND faults "${f}: ${line}: core/${layer} may not include core/${to}, a layer above it")
      endif()
    elseif(line MATCHES "include[ \t]*<(Q[A-Za-z]*)")
      string(STRIP "${line}" line)
      list(APPEND faults "${f}: ${line}: the core includes no Qt header")
    endif()
  endforeach()
endforeach()

if(faults)
  # One unwrapped line per fault, so that an editor can jump to it.
  foreach(fault IN LISTS faults)
    message(NOTICE "${fault}")
  endforeach()
  list(LENGTH faults n)
  message(FATAL_ERROR "${n} wrong-way include(s) in the core; the layers from the bottom: ${LAYERS}")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
