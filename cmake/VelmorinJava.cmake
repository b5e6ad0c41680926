# Finds one JDK for both halves of the host: jni.h / libjvm (FindJNI) and
# javac / jar (FindJava); include it from every directory that needs Java.
# Several JDKs may be installed side by side; unless JAVA_HOME is given (CMake
# variable or environment), the JDK that owns the `javac` on PATH is used, so
# the classes we compile and the VM we embed match.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(VELMORIN_JAVAC_ON_PATH javac)
  if(VELMORIN_JAVAC_ON_PATH)
    file(REAL_PATH "${VELMORIN_JAVAC_ON_PATH}" _velmorin_javac)
    get_filename_component(_velmorin_jdk_bin "${_velmorin_javac}" DIRECTORY)
    get_filename_component(_velmorin_jdk "${_velmorin_jdk_bin}" DIRECTORY)
    set(JAVA_HOME "${_velmorin_jdk}" CACHE PATH "The JDK used for jni.h, libjvm and javac")
  endif()
endif()

find_package(JNI COMPONENTS JVM)
find_package(Java COMPONENTS Development)

# plat_jni's users live in other directories: make the imported targets
# visible everywhere (only where they were first made).
foreach(_velmorin_t JNI::JNI JNI::JVM)
  if(TARGET ${_velmorin_t})
    get_target_property(_velmorin_global ${_velmorin_t} IMPORTED_GLOBAL)
    if(NOT _velmorin_global)
      set_target_properties(${_velmorin_t} PROPERTIES IMPORTED_GLOBAL TRUE)
    endif()
  endif()
endforeach()
