# The folders of core/ and of ui/, each from the bottom up. A folder may
# include its own headers and those of the folders before it, never one after
# it: the build stops on a wrong-way include (cmake/CheckLayers.cmake runs
# before the tree's libraries are compiled). A new folder gets its place here.
set(VARNEL_CORE_LAYERS common io text data params calendar link tools session)
# ui/: "base" is the files directly in ui/ (Qt text, fonts, the prompter, the
# file dialogs, ...) but main_window*, which is "window"; "adapters" wires the
# platform and the settings into the window for the program's main().
set(VARNEL_UI_LAYERS base actions dialogs grids pages link tools window adapters)
set(VARNEL_UI_ROOT_FILES main_window=window)
set(VARNEL_UI_ROOT_LAYER base)
set(VARNEL_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)
