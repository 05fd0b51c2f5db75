# What Platform/ needs beyond Qt's base. The heavy parts are files of their own under plugins/.

find_package(PkgConfig REQUIRED)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
target_link_libraries(Platform PRIVATE PkgConfig::sodium)
target_link_libraries(tesmora_lib PRIVATE PkgConfig::sodium)

if(TESMORA_FUZZ)
    return()
endif()

find_package(Qt6Keychain REQUIRED)
add_executable(keyring Platform/Store/plugin/KeyringTool.cpp)
target_link_libraries(keyring PRIVATE Qt6::Core qt6keychain)
set_target_properties(keyring PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TESMORA_APP_DIR}/plugins AUTOMOC OFF)
add_dependencies(runtime keyring)
