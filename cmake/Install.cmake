# The application folder goes to lib/tesmora as it is built. Every path in it is relative, so the
# installed tree can be moved.

set(folder lib/tesmora)
set_target_properties(tesmora PROPERTIES INSTALL_RPATH $ORIGIN/lib)
set_target_properties(${TESMORA_MODULES} sound web PROPERTIES INSTALL_RPATH $ORIGIN/../lib)

install(TARGETS tesmora DESTINATION ${folder})
install(TARGETS tesmora_lib DESTINATION ${folder}/lib)
install(TARGETS ${TESMORA_MODULES} DESTINATION ${folder}/apps)
install(TARGETS keyring sound web DESTINATION ${folder}/plugins)
install(DIRECTORY client language DESTINATION ${folder})

file(CREATE_LINK ../${folder}/tesmora ${PROJECT_BINARY_DIR}/tesmora SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/tesmora DESTINATION bin)
install(FILES packaging/tesmora.desktop DESTINATION share/applications)
install(FILES packaging/tesmora.svg DESTINATION share/icons/hicolor/scalable/apps)
