# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (posix threads).
#
# The programs link the shared Qt 6 built with the same compiler: from ZR_MINGW_QT (an
# unpacked folder or its .tar.xz; cache variable or environment), else from
# ../shared/toolchains/qt-6.4.2-mingw64.tar.xz beside the project, unpacked once into build/.
# With -DZR_CORE_ONLY=ON no Qt is needed and the runtime is linked statically, so that a core
# test program runs under Wine or on Windows alone.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# GoogleTest is built for Windows into the build folder and named by GTest_DIR.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

if(ZR_CORE_ONLY)
    set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
    return()
endif()

# try_compile projects see neither the cache nor the unpacking; they need no Qt.
get_property(zr_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(zr_try_compile)
    return()
endif()

if(NOT ZR_MINGW_QT AND DEFINED ENV{ZR_MINGW_QT})
    set(ZR_MINGW_QT "$ENV{ZR_MINGW_QT}")
endif()
get_filename_component(zr_project_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
if(NOT ZR_MINGW_QT)
    get_filename_component(ZR_MINGW_QT
        "${zr_project_root}/../shared/toolchains/qt-6.4.2-mingw64.tar.xz" ABSOLUTE)
endif()
if(ZR_MINGW_QT MATCHES "\\.tar\\.xz$")
    # The archive holds one folder, qt-<version>-mingw64; unpacked once, reused by every build.
    get_filename_component(zr_qt_name "${ZR_MINGW_QT}" NAME)
    string(REGEX REPLACE "\\.tar\\.xz$" "" zr_qt_name "${zr_qt_name}")
    set(zr_qt_dir "${zr_project_root}/build/${zr_qt_name}")
    if(NOT EXISTS "${zr_qt_dir}/lib/cmake/Qt6/Qt6Config.cmake")
        if(NOT EXISTS "${ZR_MINGW_QT}")
            message(FATAL_ERROR "No Qt for mingw-w64: ${ZR_MINGW_QT} does not exist (set ZR_MINGW_QT)")
        endif()
        message(STATUS "Unpacking ${ZR_MINGW_QT} into ${zr_project_root}/build")
        file(MAKE_DIRECTORY "${zr_project_root}/build")
        file(ARCHIVE_EXTRACT INPUT "${ZR_MINGW_QT}" DESTINATION "${zr_project_root}/build")
    endif()
    set(ZR_MINGW_QT "${zr_qt_dir}")
endif()
if(NOT EXISTS "${ZR_MINGW_QT}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "No Qt for mingw-w64 in ${ZR_MINGW_QT} (set ZR_MINGW_QT)")
endif()
set(ZR_MINGW_QT "${ZR_MINGW_QT}" CACHE PATH "Qt 6 built for mingw-w64 (folder)" FORCE)
list(APPEND CMAKE_FIND_ROOT_PATH "${ZR_MINGW_QT}")
list(APPEND CMAKE_PREFIX_PATH "${ZR_MINGW_QT}")
# moc, rcc and uic are Debian's own Qt 6 of the same version.
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "")
