# toml++ (Debian's libtomlplusplus-dev), header-only, reads the league file.
# The Windows cross-build takes the same headers: they are the host's, under
# /usr/include, which the cross compiler must not search whole (its C library
# is not glibc), so only the toml++ folder is put in a folder of the build's own.
find_path(TENVALE_TOMLPLUSPLUS_INCLUDE toml++/toml.h
  PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH)
if(NOT TENVALE_TOMLPLUSPLUS_INCLUDE)
  message(FATAL_ERROR "toml++ is needed to read league files (Debian package libtomlplusplus-dev)")
endif()
add_library(tenvale_tomlplusplus INTERFACE)
if(CMAKE_CROSSCOMPILING)
  set(toml_folder ${CMAKE_BINARY_DIR}/tomlplusplus)
  file(MAKE_DIRECTORY ${toml_folder})
  file(CREATE_LINK ${TENVALE_TOMLPLUSPLUS_INCLUDE}/toml++ ${toml_folder}/toml++ SYMBOLIC)
  target_include_directories(tenvale_tomlplusplus SYSTEM INTERFACE ${toml_folder})
else()
  target_include_directories(tenvale_tomlplusplus SYSTEM INTERFACE ${TENVALE_TOMLPLUSPLUS_INCLUDE})
endif()
# Header-only: the library Debian builds beside the headers is not linked.
target_compile_definitions(tenvale_tomlplusplus INTERFACE TOML_HEADER_ONLY=1)
