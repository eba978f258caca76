# Cross build for 32-bit Windows with MinGW-w64 (posix threads flavour). Built and linked, never run here.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(JOV_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
# Medium and huge heap blocks lie 8 bytes past a 16-byte boundary in this build, so types that need
# more than 8-byte alignment go through the aligned forms of operator new.
set(CMAKE_CXX_FLAGS_INIT "-faligned-new=8")
