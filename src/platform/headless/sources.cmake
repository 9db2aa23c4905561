# The headless backend of the tests and tools: scripted keys and console, no window, the
# system's memory query. Needs no library; builds with either toolchain.
set(UMLAUFWERK_HEADLESS_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/headless_console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless_display.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless_files.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../system_memory.cpp)
