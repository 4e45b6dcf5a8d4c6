# The folders of core/, from the bottom up. A folder may include its own
# headers and those of the folders before it, never one after it: the build
# stops on a wrong-way include (cmake/CheckCoreLayers.cmake runs before the
# core's libraries are compiled). A new folder of core/ gets its place here.
set(VARNEL_CORE_LAYERS common io text data params calendar link tools session)
set(VARNEL_CORE_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckCoreLayers.cmake)
