# The packages: on Windows the zip a Windows user downloads, elsewhere the
# Debian package.

# The changelog's newest entry names the version the packages claim, and its
# date is the version's.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^tenvale \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with \"${newest}\", not version ${PROJECT_VERSION}")
endif()

# `make windows-zip` gives build/windows/tenvale-<version>-windows-x86_64.zip:
# a folder of that name holding the install tree of a release build, whose
# tenvale.exe the linker strips.
if(WIN32)
  file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT signature MATCHES "> +[A-Z][a-z][a-z], ([0-9]+ [A-Z][a-z][a-z] [0-9]+ [0-9:]+) \\+0000$")
    message(FATAL_ERROR "no date in UTC in the changelog's newest entry: \"${signature}\"")
  endif()
  set(TENVALE_RELEASE_DATE "${CMAKE_MATCH_1}")
  set(folder tenvale-${PROJECT_VERSION}-windows-x86_64)
  if(NOT CMAKE_BUILD_TYPE MATCHES "^(Release|MinSizeRel)$")
    return()
  endif()
  add_custom_target(windows_zip
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DZIP=${CMAKE_BINARY_DIR}/${folder}.zip
            -DFOLDER=${folder} "-DDATE=${TENVALE_RELEASE_DATE}"
            -P ${PROJECT_SOURCE_DIR}/cmake/PackWindowsZip.cmake
    DEPENDS tenvale tenvale_html_manual VERBATIM)
  return()
endif()

# The Debian package, built by CPack: `make deb` gives
# build/deb/tenvale_<version>_<arch>.deb. Configure with the deb preset, which
# installs under /usr and in the Debian layout.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tenvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tenvale Bowling maintainers <maintainers@users.noreply.c-seed-574252a1.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ten-pin bowling score-keeper for a text terminal")
set(CPACK_PACKAGE_DESCRIPTION
  "Tenvale Bowling keeps the score of a game of ten-pin bowling for 1 to 6
players, run in a text terminal by the bowlers themselves. It registers the
players, takes the pin count of every ball, redraws the scoreboard with the
marks and running totals before every ball, credits strike and spare bonuses,
and announces the winner and the team's total after the tenth frame.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends from the libraries the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build/deb)
include(CPack)
