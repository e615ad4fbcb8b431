# The platform layer has a folder for each system; the build takes the one it
# targets. Everything above src/platform compiles unchanged on both.

# The Windows console's key tables are plain functions of a key event of our
# own type: every build compiles them, so that `make test` tests them too.
set(TENVALE_PORTABLE_WINDOWS_SOURCES "/src/platform/windows/console_key_(events|bytes)\\.cpp$")

# Removes from the list in `sources_var` the files of the other system.
function(tenvale_select_platform_sources sources_var)
  set(sources ${${sources_var}})
  if(WIN32)
    list(FILTER sources EXCLUDE REGEX "/src/platform/posix/")
  else()
    set(portable ${sources})
    list(FILTER portable INCLUDE REGEX "${TENVALE_PORTABLE_WINDOWS_SOURCES}")
    list(FILTER sources EXCLUDE REGEX "/src/platform/windows/")
    list(APPEND sources ${portable})
  endif()
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()

function(tenvale_platform_settings target)
  if(WIN32)
    # The wide console functions by their plain names; no min and max macros.
    target_compile_definitions(${target} PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
  endif()
endfunction()
