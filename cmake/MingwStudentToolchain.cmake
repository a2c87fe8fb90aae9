# The student's exe alone (window/CMakeLists.txt): the same cross-build with the compiler's win32
# thread model. The program starts no thread of the standard library's (its one worker is the
# system's own, platform/runtime/win32), and the posix model links all of winpthread into it;
# the other programs and the tests keep the posix model, which googletest's std::mutex needs.
include(${CMAKE_CURRENT_LIST_DIR}/MingwToolchain.cmake)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-win32)
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-win32)
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-win32)
