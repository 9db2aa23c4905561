# The browser backend: the canvas, the page's text screen, the module's memory, the text
# copy of the panels, and the JavaScript library that talks to the page. The key map, the
# pointer and the text copy are plain C++, tested natively as well.
set(UMLAUFWERK_WEB_PLAIN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/web_keymap.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_pointer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_panel_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../pc_keys.cpp)
set(UMLAUFWERK_WEB_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/web_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/web_memory.cpp
  ${UMLAUFWERK_WEB_PLAIN_SOURCES})
set(UMLAUFWERK_WEB_LIBRARY ${CMAKE_CURRENT_LIST_DIR}/web_library.js)
