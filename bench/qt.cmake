# Start-up to the first painted frame and peak memory of quiz against the least Qt Widgets
# program and against a plain Qt Widgets program that draws quiz's first frame: bench/startup.sh
# runs these side by side and prints the ratios.
add_executable(minimal_window MinimalWindow.cpp)
target_link_libraries(minimal_window PRIVATE platform_forms_qt)
quiz_warnings(minimal_window)

# The probe is its only piece of ours; the icon and the glyph are the program's own files.
add_executable(same_frame_floor SameFrameFloor.cpp)
target_link_libraries(same_frame_floor PRIVATE platform_forms_qt resources)
quiz_warnings(same_frame_floor)

add_executable(bench_quiz_file BenchQuizFile.cpp)
target_link_libraries(bench_quiz_file PRIVATE quiz_engine)
quiz_warnings(bench_quiz_file)

add_executable(startup_driver StartupDriver.cpp)
quiz_warnings(startup_driver)

# The editor's keystroke to repaint, with and without the live student window:
# bench/editor-keystrokes.sh.
if(TARGET quizedit_window)
  add_executable(editor_keystrokes EditorKeystrokes.cpp)
  target_link_libraries(editor_keystrokes PRIVATE quizedit_window platform_forms_controls Qt6::Test)
  quiz_warnings(editor_keystrokes)
endif()

# From the last click to the face, with the teacher's results on and off: bench/results-face.sh.
find_package(X11 REQUIRED)
add_executable(face_after_click FaceAfterClick.cpp)
target_link_libraries(face_after_click PRIVATE X11::X11 ${CMAKE_DL_LIBS})
quiz_warnings(face_after_click)
