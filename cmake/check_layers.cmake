# Fails when a source of a layer includes a header of a layer above it, or Qt outside the
# desktop program. Run as: cmake -DSOURCE_DIR=<src folder> -P check_layers.cmake
#
# Each layer may include the layers listed for it (itself included); the order follows the
# libraries of the root CMakeLists.txt.
cmake_minimum_required(VERSION 3.22)
if(NOT SOURCE_DIR)
    message(FATAL_ERROR "check_layers: SOURCE_DIR is not set")
endif()

set(ALLOWED_core core)
set(ALLOWED_states core states)
set(ALLOWED_worksheets core states worksheets)
set(ALLOWED_calc core states worksheets calc)
set(ALLOWED_settings core states worksheets calc settings)
set(ALLOWED_files core states worksheets calc settings files)
set(ALLOWED_cli core states worksheets calc settings files cli)
set(ALLOWED_ui core states worksheets calc settings files ui)
set(ALLOWED_app core states worksheets calc settings files ui app)
set(LAYERS core states worksheets calc settings files cli ui app)
# Qt is for the desktop program and the settings store adapter only.
set(QT_LAYERS ui app)
set(QT_FILES settings/ini_format.h settings/ini_format.cpp settings/qt_settings_store.h
             settings/qt_settings_store.cpp)

set(problems "")
file(GLOB layer_dirs LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(dir IN LISTS layer_dirs)
    if(IS_DIRECTORY ${SOURCE_DIR}/${dir} AND NOT dir IN_LIST LAYERS)
        string(APPEND problems "\n  src/${dir}: a folder that is no layer; add it to the check")
    endif()
endforeach()

foreach(layer IN LISTS LAYERS)
    file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.h
         ${SOURCE_DIR}/${layer}/*.cpp)
    foreach(file IN LISTS files)
        file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include")
        foreach(line IN LISTS includes)
            if(line MATCHES "#[ \t]*include[ \t]*\"([A-Za-z0-9_]+)/")
                set(target ${CMAKE_MATCH_1})
                if(target IN_LIST LAYERS AND NOT target IN_LIST ALLOWED_${layer})
                    string(APPEND problems "\n  src/${file}: ${line} (${layer} may include: "
                           "${ALLOWED_${layer}})")
                endif()
            elseif(line MATCHES "#[ \t]*include[ \t]*<Q")
                if(NOT layer IN_LIST QT_LAYERS AND NOT file IN_LIST QT_FILES)
                    string(APPEND problems "\n  src/${file}: ${line} (Qt outside the desktop "
                           "program)")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

if(problems)
    message(FATAL_ERROR "Includes that break the layering:${problems}")
endif()
