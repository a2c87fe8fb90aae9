#pragma once

// Sets the process's locale from the environment and makes Tr answer from the installed
// catalogue quizpack.mo through the C library's gettext: the build folder's locale/ when the
// program runs from there, ../share/locale beside its bin/ folder when installed.
void StartGettext();
