# Installation where a Linux desktop looks for a program (bin/, share/man/man1,
# share/applications, share/icons/hicolor) and the Debian package (cpack -G DEB).
include(GNUInstallDirs)

install(TARGETS umlaufwerk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The languages of the program's one list (texts/catalogue.h), each with its man page: the
# German one, the program's own language, in packaging/ and where man looks first; every
# other in packaging/<code>/ and where man looks for users of that language. Compressed as
# Debian ships man pages (man reads both forms).
file(READ ${CMAKE_SOURCE_DIR}/src/texts/catalogue.h UMLAUFWERK_CATALOGUE_HEADER)
string(REGEX MATCHALL "\n  X\\([A-Za-z]+, \"[a-z]+\"" UMLAUFWERK_LANGUAGE_LINES
  "${UMLAUFWERK_CATALOGUE_HEADER}")
set(UMLAUFWERK_LANGUAGE_CODES)
foreach(line ${UMLAUFWERK_LANGUAGE_LINES})
  string(REGEX MATCH "\"([a-z]+)\"" matched "${line}")
  list(APPEND UMLAUFWERK_LANGUAGE_CODES ${CMAKE_MATCH_1})
endforeach()
list(LENGTH UMLAUFWERK_LANGUAGE_CODES UMLAUFWERK_LANGUAGE_COUNT)
if(UMLAUFWERK_LANGUAGE_COUNT LESS 2)
  message(FATAL_ERROR "No list of languages in src/texts/catalogue.h")
endif()
find_program(UMLAUFWERK_GZIP gzip)
set(UMLAUFWERK_MAN_PAGES_GZ)
foreach(language ${UMLAUFWERK_LANGUAGE_CODES})
  if(language STREQUAL de)
    set(page ${CMAKE_SOURCE_DIR}/packaging/umlaufwerk.1)
    set(folder ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    set(page ${CMAKE_SOURCE_DIR}/packaging/${language}/umlaufwerk.1)
    set(folder ${CMAKE_INSTALL_MANDIR}/${language}/man1)
  endif()
  if(NOT EXISTS ${page})
    message(FATAL_ERROR "The language ${language} has no man page ${page}")
  endif()
  if(UMLAUFWERK_GZIP)
    set(page_gz ${CMAKE_BINARY_DIR}/packaging/${language}/umlaufwerk.1.gz)
    add_custom_command(OUTPUT ${page_gz}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/${language}
      COMMAND sh -c "'${UMLAUFWERK_GZIP}' -9 -n -c '${page}' > '${page_gz}'"
      DEPENDS ${page}
      COMMENT "Compressing the man page (${language})" VERBATIM)
    list(APPEND UMLAUFWERK_MAN_PAGES_GZ ${page_gz})
    install(FILES ${page_gz} DESTINATION ${folder})
  else()
    install(FILES ${page} DESTINATION ${folder})
  endif()
endforeach()
if(UMLAUFWERK_GZIP)
  add_custom_target(umlaufwerk_man_page ALL DEPENDS ${UMLAUFWERK_MAN_PAGES_GZ})
endif()

install(FILES ${CMAKE_SOURCE_DIR}/packaging/umlaufwerk.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# The icon, drawn by the program's own raster primitives at build time.
add_executable(umlaufwerk_make_icon packaging/make_icon.cpp)
target_link_libraries(umlaufwerk_make_icon PRIVATE
  umlaufwerk_platform_headless umlaufwerk_png_writer umlaufwerk_core)
set(UMLAUFWERK_ICON_SIZES 64 128 256)
set(UMLAUFWERK_ICON_DIR ${CMAKE_BINARY_DIR}/packaging/icons)
set(UMLAUFWERK_ICONS)
foreach(size ${UMLAUFWERK_ICON_SIZES})
  list(APPEND UMLAUFWERK_ICONS ${UMLAUFWERK_ICON_DIR}/umlaufwerk-${size}.png)
  install(FILES ${UMLAUFWERK_ICON_DIR}/umlaufwerk-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME umlaufwerk.png)
endforeach()
add_custom_command(OUTPUT ${UMLAUFWERK_ICONS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${UMLAUFWERK_ICON_DIR}
  COMMAND umlaufwerk_make_icon ${UMLAUFWERK_ICON_DIR}
  DEPENDS umlaufwerk_make_icon
  COMMENT "Drawing the icon" VERBATIM)
add_custom_target(umlaufwerk_icons ALL DEPENDS ${UMLAUFWERK_ICONS})

# The Debian package. dpkg-shlibdeps derives the runtime dependencies (libsdl2-2.0-0,
# libpng16-16, the C and C++ runtimes) from the binary; without it they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME umlaufwerk)
set(CPACK_PACKAGE_VENDOR "Umlaufwerk")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Sun, planets and Moon under mutual gravity in a 16-colour window")
set(CPACK_PACKAGE_DESCRIPTION
  "Umlaufwerk simulates the Sun, up to fourteen planets and minor planets and\n\
the Moon under their mutual gravity and draws them in a turnable\n\
three-dimensional view, with panels for the date, the selected body and the\n\
keys (texts in German, English and more). Asteroids can be added; a measuring mode shows Kepler's\n\
second law; a demo mode runs full screen.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Umlaufwerk developers")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
find_program(UMLAUFWERK_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(UMLAUFWERK_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, libpng16-16, libstdc++6, libgcc-s1, libc6")
endif()
include(CPack)

if(UMLAUFWERK_TESTS)
  add_test(NAME install_tree
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/check_install.sh ${CMAKE_BINARY_DIR}
    ${PROJECT_VERSION} "${UMLAUFWERK_LANGUAGE_CODES}")
  set_tests_properties(install_tree PROPERTIES TIMEOUT 300)
endif()
