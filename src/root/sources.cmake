list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/AppDelegate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AwayNews.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GoalStripView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/KeyCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NextGoal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RootScene.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaitingWork.cpp)
