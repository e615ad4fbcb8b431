# Where `cmake --install` puts the game, its manual, its README and its licence:
# on Windows side by side at the prefix, as the zip has them (the README for
# Windows users, the manual as HTML); elsewhere the GNU
# install directories, and games in games/ under the prefix as Debian has them.
if(WIN32)
  # The README written for Windows, and the manual as a page a browser opens.
  find_program(TENVALE_MANDOC mandoc REQUIRED)
  set(manual_page ${CMAKE_CURRENT_BINARY_DIR}/tenvale.html)
  add_custom_command(OUTPUT ${manual_page}
    COMMAND ${TENVALE_MANDOC} -T html ${PROJECT_SOURCE_DIR}/doc/tenvale.6 > ${manual_page}
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/tenvale.6 VERBATIM)
  add_custom_target(tenvale_html_manual ALL DEPENDS ${manual_page})
  install(TARGETS tenvale RUNTIME DESTINATION .)
  install(FILES packaging/windows/README.md LICENSE ${manual_page} DESTINATION .)
  return()
endif()

include(GNUInstallDirs)

set(TENVALE_INSTALL_GAMESDIR games CACHE STRING "Where the game goes, under the prefix")
option(TENVALE_DEBIAN_LAYOUT
  "Install as a Debian package has it: the manual and the changelog compressed, the copyright" OFF)

# Directories as Debian wants them, whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS tenvale RUNTIME DESTINATION ${TENVALE_INSTALL_GAMESDIR})
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The pages and pictures the README links, where its links find them.
file(GLOB doc_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/doc/*.md ${PROJECT_SOURCE_DIR}/doc/*.png)
install(FILES ${doc_pages} DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc)

if(TENVALE_DEBIAN_LAYOUT)
  # gzip -n: no name or time stamp inside, so the package builds the same twice.
  function(tenvale_compressed source compressed)
    add_custom_command(OUTPUT ${compressed}
      COMMAND gzip -9 -n -c ${source} > ${compressed}
      DEPENDS ${source} VERBATIM)
  endfunction()
  set(manual ${CMAKE_CURRENT_BINARY_DIR}/tenvale.6.gz)
  set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  tenvale_compressed(${PROJECT_SOURCE_DIR}/doc/tenvale.6 ${manual})
  tenvale_compressed(${PROJECT_SOURCE_DIR}/packaging/debian/changelog ${changelog})
  add_custom_target(tenvale_compressed_docs ALL DEPENDS ${manual} ${changelog})
  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${changelog} packaging/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
else()
  install(FILES doc/tenvale.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  # A Debian package names its licence in the copyright file instead.
  install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
