# The tests of the Windows build, run under Wine in a prefix of the build's own.
# Included by tests/CMakeLists.txt in place of the native test set when the
# build targets Windows.

find_program(TENVALE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(TENVALE_WINE NAMES wine64 wine)
find_program(TENVALE_WINESERVER NAMES wineserver64 wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(TENVALE_WINESERVER NAMES wineserver64 wineserver)
find_program(TENVALE_SCRIPT NAMES script)
if(NOT TENVALE_WINE OR NOT TENVALE_WINESERVER)
  message(FATAL_ERROR "Wine is needed to run the Windows tests (Debian package wine64)")
endif()
# The screens under Wine are compared with the native program's.
set(TENVALE_NATIVE_PROGRAM "" CACHE FILEPATH "The Linux build's tenvale, for the screen comparisons")

set(TENVALE_WINEPREFIX ${CMAKE_BINARY_DIR}/wineprefix)
# Quiet, and no offer to install .NET or a browser engine into the prefix.
set(TENVALE_WINE_ENV WINEPREFIX=${TENVALE_WINEPREFIX} WINEDEBUG=-all "WINEDLLOVERRIDES=mscoree,mshtml=")
set(CMAKE_CROSSCOMPILING_EMULATOR env ${TENVALE_WINE_ENV} ${TENVALE_WINE})

# googletest built from Debian's sources with the cross compiler.
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library gtest gtest_main)
  # Its own warnings are not ours to fail on.
  target_compile_options(${library} PRIVATE -w)
endforeach()

# The subsystems' tests, and of the platform its text and its model: the
# terminal device's and the POSIX transport's need a terminal of their own. A
# whole test program is one test: a Wine start for each test case would cost
# more than the tests.
foreach(folder run game scoring console screens screens/plain sheet league platform/text platform/model command_line)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  string(REPLACE "/" "_" name ${folder})
  if(sources)
    add_executable(${name}_tests ${sources})
    target_include_directories(${name}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}_tests PRIVATE tenvale_test_golden gtest_main)
    target_compile_definitions(${name}_tests PRIVATE
      TENVALE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME wine.${name}_tests COMMAND ${name}_tests)
    set_tests_properties(wine.${name}_tests PROPERTIES FIXTURES_REQUIRED wine LABELS "windows;${folder}")
  endif()
endforeach()

# The device's tests need a console: Wine gives one when it starts on a
# terminal, here the pseudo-terminal of script(1).
file(GLOB sources CONFIGURE_DEPENDS platform/windows/*_test.cpp)
add_executable(windows_tests ${sources})
target_include_directories(windows_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(windows_tests PRIVATE tenvale_test_support gtest_main)
target_compile_definitions(windows_tests PRIVATE TENVALE_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
add_test(NAME wine.windows_tests
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/on_console.sh $<TARGET_FILE:windows_tests>)
set_tests_properties(wine.windows_tests PROPERTIES FIXTURES_REQUIRED wine
  ENVIRONMENT "${TENVALE_WINE_ENV};TENVALE_WINE=${TENVALE_WINE}" SKIP_RETURN_CODE 77
  LABELS "windows;platform")
# The console's size on a display narrower and shorter than the board.
add_test(NAME wine.windows_tests_narrow
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/on_console.sh $<TARGET_FILE:windows_tests> 70 40
    --gtest_filter=WindowsConsoleDevice.TheConsoleLayerCutsOnlyTheWindowToTheLargestWindow:WindowsConsoleDevice.WholeGamesShowWhatTheConsoleModelShows)
set_tests_properties(wine.windows_tests_narrow PROPERTIES FIXTURES_REQUIRED wine
  ENVIRONMENT "${TENVALE_WINE_ENV};TENVALE_WINE=${TENVALE_WINE}" SKIP_RETURN_CODE 77
  LABELS "windows;platform")

# The program under Wine, started as the end-to-end scripts start a program.
set(TENVALE_WINE_PROGRAM ${CMAKE_BINARY_DIR}/tenvale-wine)
file(CONFIGURE OUTPUT ${TENVALE_WINE_PROGRAM}.in CONTENT [=[#!/bin/sh
# tenvale.exe under Wine, in the build's own prefix.
export WINEPREFIX='@TENVALE_WINEPREFIX@' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
exec '@TENVALE_WINE@' '$<TARGET_FILE:tenvale>' "$@"
]=] @ONLY)
file(GENERATE OUTPUT ${TENVALE_WINE_PROGRAM} INPUT ${TENVALE_WINE_PROGRAM}.in
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The piped scripts, as on Linux; the tmux ones watch the process through
# /proc, which shows Wine's, so the Wine sessions have scripts of their own.
file(GLOB scripts CONFIGURE_DEPENDS e2e/*.sh)
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  if(name MATCHES "^(tmux_|valgrind_)")
    continue()
  endif()
  add_test(NAME wine.e2e.${name} COMMAND bash ${script} ${TENVALE_WINE_PROGRAM})
  set_tests_properties(wine.e2e.${name} PROPERTIES FIXTURES_REQUIRED wine SKIP_RETURN_CODE 77
    LABELS "windows;e2e;pipes" ENVIRONMENT "TENVALE_RUN_SECONDS=10;TENVALE_SYSTEM=windows")
endforeach()
file(GLOB scripts CONFIGURE_DEPENDS windows/wine_*.sh)
foreach(script ${scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME wine.${name} COMMAND bash ${script} ${TENVALE_WINE_PROGRAM} ${TENVALE_NATIVE_PROGRAM})
  set_tests_properties(wine.${name} PROPERTIES FIXTURES_REQUIRED wine SKIP_RETURN_CODE 77
    LABELS "windows;e2e;tmux")
endforeach()

# The user's console before and after a game, read by a probe of the tests' own
# (here, and in wine_console_as_found).
add_executable(console_probe windows/probe/console_probe.cpp)
target_link_options(console_probe PRIVATE -municode)
add_test(NAME wine.console_state
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/console_state.sh ${TENVALE_WINE}
    $<TARGET_FILE:console_probe> $<TARGET_FILE:tenvale>)
set_tests_properties(wine.console_state PROPERTIES FIXTURES_REQUIRED wine SKIP_RETURN_CODE 77
  ENVIRONMENT "${TENVALE_WINE_ENV}" LABELS "windows;e2e;tmux")

# The install rules: the Windows layout.
add_test(NAME wine.install.installed_files
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/windows_installed_files.sh ${PROJECT_BINARY_DIR}
          ${TENVALE_WINE})
set_tests_properties(wine.install.installed_files PROPERTIES FIXTURES_REQUIRED wine
  ENVIRONMENT "${TENVALE_WINE_ENV}" LABELS "windows;install")

# The prefix is made before the first test and its wineserver stopped after
# the last, whatever failed. The server is started first and made to persist:
# one a program starts shuts down a second after the last program ends, and a
# test starting then, as happens under load, fails at once or waits for a new
# server and its services. Servers and services keep the standard error of the
# program that started them: ctest would wait for them on a test's output, so
# here they have /dev/null, and what wineboot says goes to a log shown after.
add_test(NAME wine.prefix COMMAND env ${TENVALE_WINE_ENV} sh -c [=[
  mkdir -p "$WINEPREFIX" || exit
  "$0" -p </dev/null >/dev/null 2>&1 || exit
  "$1" wineboot --init </dev/null >"$2" 2>&1
  status=$?
  cat "$2"
  exit $status]=] ${TENVALE_WINESERVER} ${TENVALE_WINE} ${CMAKE_BINARY_DIR}/wineboot.log)
set_tests_properties(wine.prefix PROPERTIES FIXTURES_SETUP wine LABELS windows)
add_test(NAME wine.stop COMMAND env ${TENVALE_WINE_ENV} sh -c "\"$0\" --kill; exit 0"
  ${TENVALE_WINESERVER})
set_tests_properties(wine.stop PROPERTIES FIXTURES_CLEANUP wine LABELS windows)
