# Runs the every-page tour twice through dustveil-sim (from an empty game folder,
# then again loading the settings file the first run wrote), and the demo tour,
# with native argument counts checked strictly, and compares the native traces
# and settings files with the recorded ones. With RECORD set, it writes the
# recordings instead: do that only for a change of behaviour meant as such, and
# say so in the commit.
cmake_minimum_required(VERSION 3.25)
foreach(var SIM SCRIPT DEMO DATA WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "tour_check.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/first ${WORK}/second ${WORK}/demo)
set(failures "")
foreach(run first second demo)
  set(script ${SCRIPT})
  if(run STREQUAL "second")
    file(COPY ${WORK}/first/game/Dustveil.ini DESTINATION ${WORK}/second/game)
  elseif(run STREQUAL "demo")
    set(script ${DEMO})
  endif()
  execute_process(COMMAND ${SIM} --strict --settings ${WORK}/${run}/game --script ${script}
                          --trace ${WORK}/${run}/trace.tsv
                  WORKING_DIRECTORY ${WORK}/${run} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "dustveil-sim failed on the ${run} run: ${rc}\n${err}")
  endif()
  file(SHA256 ${WORK}/${run}/trace.tsv trace_hash)
  if(DEFINED RECORD)
    file(WRITE ${DATA}/${run}.trace.sha256 "${trace_hash}\n")
    file(COPY_FILE ${WORK}/${run}/game/Dustveil.ini ${DATA}/${run}.ini)
    continue()
  endif()
  file(READ ${DATA}/${run}.trace.sha256 expected_hash)
  string(STRIP "${expected_hash}" expected_hash)
  if(NOT trace_hash STREQUAL expected_hash)
    list(APPEND failures "the ${run} run's trace differs (kept in ${WORK}/${run}/trace.tsv)")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${run}/game/Dustveil.ini ${DATA}/${run}.ini
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    list(APPEND failures "the ${run} run's Dustveil.ini differs from ${DATA}/${run}.ini")
  endif()
endforeach()
if(failures)
  list(JOIN failures "\n" text)
  message(FATAL_ERROR "${text}")
endif()
message(STATUS "every run matches the recordings")
