# Packs the Windows build's install tree into a zip that is the same
# bytes every time: the files in sorted order, each with the version's date and
# no owner or extra attributes (zip -X), whoever builds it and wherever.
#   cmake -DBUILD_DIR=... -DZIP=... -DFOLDER=... -DDATE=... -P PackWindowsZip.cmake
foreach(variable BUILD_DIR ZIP FOLDER DATE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "PackWindowsZip.cmake needs -D${variable}=...")
  endif()
endforeach()
find_program(ZIP_PROGRAM zip)
find_program(TOUCH_PROGRAM touch)
if(NOT ZIP_PROGRAM OR NOT TOUCH_PROGRAM)
  message(FATAL_ERROR "zip and touch are needed to pack the zip (Debian packages zip, coreutils)")
endif()

set(stage ${BUILD_DIR}/zip-stage)
file(REMOVE_RECURSE ${stage})
file(REMOVE ${ZIP})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}/${FOLDER}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB_RECURSE files RELATIVE ${stage} ${stage}/*)
list(SORT files)
string(REPLACE ";" "\n" listing "${files}")
# Zip keeps local times: in UTC they are the same on every machine.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${TOUCH_PROGRAM} -d "${DATE}" ${files}
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${listing}"
  COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${ZIP_PROGRAM} -X -9 -q ${ZIP} -@
  WORKING_DIRECTORY ${stage} COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE_RECURSE ${stage})
message(STATUS "Packed ${ZIP}")
