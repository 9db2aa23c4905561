# libFuzzer targets: every fuzz/*.cpp is one target of the same name, built into
# fuzz/ of the build folder; `umlaufwerk_fuzzers` builds them all. scripts/run_fuzzers.sh
# configures, builds and runs them.
file(GLOB UMLAUFWERK_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
add_custom_target(umlaufwerk_fuzzers)
foreach(source ${UMLAUFWERK_FUZZ_SOURCES})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE umlaufwerk_platform_headless umlaufwerk_core)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  add_dependencies(umlaufwerk_fuzzers ${name})
endforeach()
