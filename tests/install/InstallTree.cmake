# The install tree: `cmake --install` into a fresh prefix, then the installed
# game run headless from a folder that is neither the build tree nor the
# prefix. It must find its own files through its executable (the log shows
# the shipped ad settings read from PREFIX/share/blingroad) and end with its
# summary line. Run by ctest as `cmake -DBUILD_DIR=... -DWORK_DIR=... -P InstallTree.cmake`.
foreach(var BUILD_DIR WORK_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "InstallTree.cmake needs -D${var}=...")
  endif()
endforeach()

set(prefix "${WORK_DIR}/prefix with space")
set(elsewhere "${WORK_DIR}/elsewhere")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${elsewhere}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${out}\n${err}")
endif()

foreach(path bin/blingroad share/blingroad/ad-settings.json share/applications/blingroad.desktop
             share/icons/hicolor/256x256/apps/blingroad.png share/icons/hicolor/64x64/apps/blingroad.png)
  if(NOT EXISTS "${prefix}/${path}")
    message(FATAL_ERROR "the install tree has no ${path}")
  endif()
endforeach()
file(READ "${prefix}/share/applications/blingroad.desktop" desktop)
foreach(line "Exec=blingroad" "Icon=blingroad" "Type=Application")
  string(FIND "${desktop}" "${line}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the desktop entry has no '${line}':\n${desktop}")
  endif()
endforeach()

execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env "XDG_CONFIG_HOME=${WORK_DIR}/config" "XDG_DATA_HOME=${WORK_DIR}/data"
          "${prefix}/bin/blingroad" --headless --scene HomeScreen --seconds 2 --log run.log
  WORKING_DIRECTORY "${elsewhere}"
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${status}):\n${out}\n${err}")
endif()
if(NOT out MATCHES "scene=HomeScreen frames=120 time=2\\.000\n$")
  message(FATAL_ERROR "no summary line at the end of the run:\n${out}")
endif()
file(READ "${elsewhere}/run.log" log)
# The prefix's space is escaped in the file URL.
string(REPLACE " " "%20" escaped "${prefix}")
string(FIND "${log}" "ad settings read from file://${escaped}/share/blingroad/ad-settings.json" at)
if(at LESS 0)
  message(FATAL_ERROR "the log does not show the shipped ad settings read from the prefix:\n${log}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
