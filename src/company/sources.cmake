# My company upgrades and the business-card shop.
list(APPEND game_sources
  ${CMAKE_CURRENT_LIST_DIR}/CompanyParts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyCompanyPurchaseItemView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MyCompanyView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PurchaseConnectionLoadingView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PurchaseItemConfirmView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PurchaseItemListView.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TouchClaimLayer.cpp)
