list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/BaseScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DialogTutorialView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextTutorialView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialGameFlowView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TutorialTarget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WelcomeBackView.cpp)
