# Platform services: settings store, sound, HTTP, host bridge, advertising, configuration.
target_sources(tenkoro_engine PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JniSignature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JavaBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppConfig.cpp)

# The JVM host needs only jni.h: the virtual machine is handed to it, so nothing here links the
# JVM. Prefer JDK 17 when no JAVA_HOME is given; without JNI the JVM host is left out.
if(NOT DEFINED ENV{JAVA_HOME} AND EXISTS /usr/lib/jvm/java-17-openjdk-amd64/include/jni.h)
  set(ENV{JAVA_HOME} /usr/lib/jvm/java-17-openjdk-amd64)
endif()
find_package(JNI COMPONENTS JVM)
set(TENKORO_JNI_FOUND ${JNI_FOUND} CACHE INTERNAL "The JVM host is built")
if(JNI_FOUND)
  target_sources(tenkoro_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/JvmHost.cpp)
  target_include_directories(tenkoro_engine PRIVATE ${JNI_INCLUDE_DIRS})
endif()
