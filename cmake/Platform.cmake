# What Platform/ needs beyond Qt's base. The heavy parts are files of their own under plugins/.

find_package(PkgConfig REQUIRED)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
# The private header is for the one call that hands the web engine its OpenGL context.
target_link_libraries(Platform PRIVATE PkgConfig::sodium Qt6::GuiPrivate)
target_link_libraries(tesmora_lib PRIVATE PkgConfig::sodium)

if(TESMORA_FUZZ)
    return()
endif()

find_package(Qt6Keychain REQUIRED)
add_executable(keyring Platform/Store/plugin/KeyringTool.cpp)
target_link_libraries(keyring PRIVATE Qt6::Core qt6keychain)
set_target_properties(keyring PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESMORA_APP_DIR}/plugins AUTOMOC OFF)
add_dependencies(runtime keyring)

find_package(Qt6 REQUIRED COMPONENTS Multimedia WebEngineWidgets)
tesmora_plugin(sound plugins Platform/Sound/plugin/MediaPlayback.cpp)
target_link_libraries(sound PRIVATE Qt6::Multimedia)
tesmora_plugin(web plugins Platform/Web/plugin/EnginePage.cpp)
target_link_libraries(web PRIVATE Qt6::WebEngineWidgets)
# They compile with further Qt modules, which the shared header was not built for.
set_target_properties(sound web PROPERTIES DISABLE_PRECOMPILE_HEADERS ON AUTOMOC OFF)
