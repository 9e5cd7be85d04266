# Takes the pictures of the manual: runs the screenshot program (PROGRAMM) on Qt's offscreen
# platform, with a home and a runtime folder of its own, into the folder ZIEL, which holds
# nothing else afterwards. Called by the target handbuch_bilder (packaging/CMakeLists.txt).
file(REMOVE_RECURSE "${ZIEL}" "${ZIEL}.home")
file(MAKE_DIRECTORY "${ZIEL}" "${ZIEL}.home")
file(CHMOD "${ZIEL}.home" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "HOME=${ZIEL}.home"
          "XDG_CONFIG_HOME=${ZIEL}.home/config" "XDG_RUNTIME_DIR=${ZIEL}.home" "TMPDIR=${ZIEL}.home"
          "${PROGRAMM}" "${ZIEL}"
  RESULT_VARIABLE ergebnis OUTPUT_QUIET ERROR_VARIABLE meldungen)
file(REMOVE_RECURSE "${ZIEL}.home")
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "Die Bilder des Handbuchs ließen sich nicht aufnehmen (${PROGRAMM}: ${ergebnis}):\n${meldungen}")
endif()
