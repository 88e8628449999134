# Platform services: settings store, sound, HTTP, host bridge, advertising, configuration.
list(APPEND engine_sources
  ${CMAKE_CURRENT_LIST_DIR}/AdNetwork.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppConfig.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioEngine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpClient.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HttpDelivery.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JavaBridge.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JavaText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JniSignature.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SettingsStore.cpp)
