# Start-up of quiz.exe under Wine against the least Win32 window: bench/windows-startup.sh.
add_executable(bare_window WIN32 BareWindow.cpp)
target_compile_definitions(bare_window PRIVATE UNICODE _UNICODE)
target_link_libraries(bare_window PRIVATE user32 gdi32)
quiz_warnings(bare_window)
