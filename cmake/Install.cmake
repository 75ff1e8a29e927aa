# The folders are fixed, since the programs look for their data at ../share/duskmirror.
install(TARGETS duskmirror duskmirror-services DESTINATION bin)
install(DIRECTORY "${DUSKMIRROR_DATA_DIR}/resources" "${DUSKMIRROR_DATA_DIR}/streaming" DESTINATION share/duskmirror)
install(FILES assets/duskmirror.desktop DESTINATION share/applications)
install(FILES assets/art/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME duskmirror.svg)
