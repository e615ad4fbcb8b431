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
# The changelog's newest entry names the version the package claims.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog newest LIMIT_COUNT 1)
if(NOT newest MATCHES "^tenvale \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with \"${newest}\", not version ${PROJECT_VERSION}")
endif()
include(CPack)
