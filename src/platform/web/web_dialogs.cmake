# web_dialogs.cmake -- what the dialogs add to the browser build's site
# (included by cmake/platform_web.cmake): the folder dialogs/ with the
# dialogs' lettering and the pictures of the templates, 103 (title), 106
# (won) and 107 (lost), as the native build drew them. The page loads them
# by these names (web_dialog.css, web_dialog.cpp).
set(WIBBOS_WEB_DIALOG_FILES ${CMAKE_BINARY_DIR}/dialogs)
foreach(picture title_103 won_106 lost_107)
  string(REGEX REPLACE "^.*_" "" number ${picture})
  if(NOT EXISTS ${WIBBOS_RESOURCES_DIR}/${picture}.bmp)
    message(FATAL_ERROR "${WIBBOS_RESOURCES_DIR} has no ${picture}.bmp: build the native content first")
  endif()
  configure_file(${WIBBOS_RESOURCES_DIR}/${picture}.bmp ${WIBBOS_WEB_DIALOG_FILES}/${number}.bmp COPYONLY)
endforeach()
configure_file(${WIBBOS_CONTENT_FROM}/Data/Fonts/DejaVuSans.ttf ${WIBBOS_WEB_DIALOG_FILES}/DejaVuSans.ttf COPYONLY)
list(APPEND WIBBOS_WEB_SITE_FILES ${WIBBOS_WEB_DIALOG_FILES})
