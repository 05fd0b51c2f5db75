# The kinds of target in this project. Each takes its sources from its folder.

set(TESMORA_APP_DIR ${PROJECT_BINARY_DIR}/bin)

# A target that holds nothing but a precompiled header for others to reuse.
function(tesmora_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    set_target_properties(${name} PROPERTIES AUTOMOC OFF CXX_CLANG_TIDY "")
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Network ${ARG_LINK})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <functional> <map> <memory> <optional> <variant> <vector>
        <QColor> <QHash> <QImage> <QJsonArray> <QJsonObject> <QLoggingCategory> <QObject> <QPainter>
        <QPainterPath> <QPointer> <QEasingCurve> <QString> <QUrl> <QVariant> ${ARG_HEADERS})
endfunction()

function(tesmora_common target pch)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC Qt6::Widgets Qt6::Network)
    target_precompile_headers(${target} REUSE_FROM ${pch})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
    # Without this, moc overlooks a header that has been added to a folder it has already seen.
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
endfunction()

function(tesmora_sources result)
    set(patterns)
    foreach(folder ${ARGN})
        list(APPEND patterns ${folder}/*.cpp ${folder}/*.h)
    endforeach()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# A library file that the program loads at run time from `subfolder` of the application folder.
# It is SHARED, not MODULE, so that tests can link the very file that the program loads.
function(tesmora_plugin name subfolder)
    add_library(${name} SHARED ${ARGN})
    tesmora_common(${name} pch)
    target_link_libraries(${name} PUBLIC tesmora_lib)
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TESMORA_APP_DIR}/${subfolder})
    add_dependencies(runtime ${name})
endfunction()
