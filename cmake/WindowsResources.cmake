# What tenvale.exe carries besides its code: the pin icon (drawn by
# scripts/make-icon.py), the version that Explorer shows in its properties, and
# the manifest. Linked without a time stamp, so that one commit gives the same
# .exe in every build; stripped by the linker in the release builds (strip
# itself would stamp the time again).

find_program(TENVALE_PYTHON NAMES python3)
if(NOT TENVALE_PYTHON)
  message(FATAL_ERROR "python3 is needed to draw the icon (Debian package python3)")
endif()

# Windows' versions have four numbers.
set(TENVALE_WINDOWS_VERSION ${PROJECT_VERSION}.0)
string(REPLACE . , TENVALE_WINDOWS_VERSION_COMMAS ${TENVALE_WINDOWS_VERSION})

set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(TENVALE_ICON ${generated}/tenvale.ico)
set(TENVALE_MANIFEST ${generated}/tenvale.manifest)
add_custom_command(OUTPUT ${TENVALE_ICON}
  COMMAND ${TENVALE_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/make-icon.py ${TENVALE_ICON}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-icon.py
  COMMENT "Drawing the icon" VERBATIM)
configure_file(packaging/windows/tenvale.manifest.in ${TENVALE_MANIFEST} @ONLY)
configure_file(packaging/windows/tenvale.rc.in ${generated}/tenvale.rc @ONLY)
set_source_files_properties(${generated}/tenvale.rc PROPERTIES
  OBJECT_DEPENDS "${TENVALE_ICON};${TENVALE_MANIFEST}")

target_sources(tenvale PRIVATE ${generated}/tenvale.rc)
target_link_options(tenvale PRIVATE -Wl,--no-insert-timestamp $<$<CONFIG:Release,MinSizeRel>:-s>)
