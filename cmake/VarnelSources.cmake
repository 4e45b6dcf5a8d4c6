# Every folder of a layer contributes its .cpp files; a new file needs no
# edit of a CMakeLists (CONFIGURE_DEPENDS re-globs on each build).
function(varnel_sources out_var)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND all ${found})
  endforeach()
  set(${out_var} ${all} PARENT_SCOPE)
endfunction()
