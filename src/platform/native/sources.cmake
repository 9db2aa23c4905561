# The native backend: the SDL2 window, the terminal, and the memory query of the system.
# Links SDL2 and libpng (the F12 screenshots).
set(UMLAUFWERK_NATIVE_KEYMAP_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sdl_keymap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pc_keys.cpp)
set(UMLAUFWERK_NATIVE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sdl_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_present.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sdl_x11.cpp
  ${CMAKE_CURRENT_LIST_DIR}/native_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal_console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_languages.cpp
  ${CMAKE_CURRENT_LIST_DIR}/local_time.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_placement.cpp
  ${UMLAUFWERK_NATIVE_KEYMAP_SOURCES}
  ${CMAKE_CURRENT_LIST_DIR}/../png_writer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../system_memory.cpp)
