# Build for the browser with Debian's Emscripten: WebAssembly and its JavaScript, run by node as
# the emulator, so CTest runs the neutral suites under node. C++ exceptions are on everywhere:
# the program reports its failures by throwing, and without them a throw stops the page. They are
# WebAssembly's own, which cost nothing until a throw (the JavaScript-based ones route every call
# that may throw through the page's script).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Emscripten's JavaScript passes need acorn, which Debian installs as a node module of its own.
set(QUIZ_NODE_MODULES /usr/share/nodejs CACHE PATH "Where Debian installs node modules (acorn)")
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${QUIZ_NODE_MODULES})
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=${QUIZ_NODE_MODULES})

set(CMAKE_CXX_FLAGS_INIT "-fwasm-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1")
# Node 20's own fetch makes Emscripten's loader take the browser's path for the wasm file.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-experimental-fetch CACHE STRING "" FORCE)
