# Our own targets build warning-clean; Qt's and GoogleTest's headers come in as system headers.
function(quiz_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion)
  if(QUIZ_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
