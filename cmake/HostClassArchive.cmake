# cmake -DJAVA=... -DJAR_TOOL=... -DJDK_CLASSLIST=... -DHOST_JAR=... -DLIST=... -DARCHIVE=... -P HostClassArchive.cmake
# Dumps a class-data archive holding the JDK's own start-up classes and
# every class of the host's jar, so the embedded VM maps them in place of
# reading, parsing and verifying them at each start. The dump's options
# match those EmbeddedJvm starts the VM with (G1 keeps the archived module
# graph; the class path is the jar alone).
execute_process(COMMAND "${JAR_TOOL}" tf "${HOST_JAR}" OUTPUT_VARIABLE entries RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot list ${HOST_JAR}")
endif()
set(text "")
if(EXISTS "${JDK_CLASSLIST}")
  file(READ "${JDK_CLASSLIST}" text)
endif()
string(REPLACE "\n" ";" entries "${entries}")
foreach(e ${entries})
  if(e MATCHES "^(.*)\\.class$")
    string(APPEND text "${CMAKE_MATCH_1}\n")
  endif()
endforeach()
file(WRITE "${LIST}" "${text}")
file(REMOVE "${ARCHIVE}")
execute_process(
  COMMAND "${JAVA}" -Xshare:dump -XX:SharedClassListFile=${LIST} -XX:SharedArchiveFile=${ARCHIVE}
          -XX:+UseG1GC -Xmx64m -cp "${HOST_JAR}"
  OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS "${ARCHIVE}")
  # The VM starts without it, only slower.
  message(WARNING "no class-data archive for the host's jar:\n${out}")
  file(REMOVE "${ARCHIVE}")
endif()
