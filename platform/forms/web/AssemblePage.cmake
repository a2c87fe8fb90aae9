# Writes OUTPUT: TEMPLATE with PROGRAM_JS in place of @QUIZ_PROGRAM_JS@, PROGRAM_WASM in place of
# @QUIZ_PROGRAM_WASM@ and, in place of @QUIZ_PAGE_RESOURCES@, one element per file of RESOURCES
# (NAME=path pairs) named by its resource name; each file gzip-compressed and in Base64. Run by
# the build with cmake -P.
find_program(GZIP gzip REQUIRED)
find_program(BASE64 base64 REQUIRED)
function(packed file result)
  execute_process(COMMAND ${GZIP} -9 -n -c ${file} COMMAND ${BASE64} -w 0
    OUTPUT_VARIABLE text RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not compress ${file}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()
packed(${PROGRAM_WASM} wasm)
set(resources "")
foreach(entry ${RESOURCES})
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  packed(${path} bytes)
  string(APPEND resources
    "<script class=\"quiz-resource\" data-name=\"${name}\" type=\"application/octet-stream\">${bytes}</script>\n")
endforeach()
file(READ ${TEMPLATE} page)
file(READ ${PROGRAM_JS} script)
if(script MATCHES "</script")
  message(FATAL_ERROR "${PROGRAM_JS} holds a closing script tag and cannot be inlined")
endif()
string(REPLACE "@QUIZ_PROGRAM_WASM@" "${wasm}" page "${page}")
string(REPLACE "@QUIZ_PAGE_RESOURCES@\n" "${resources}" page "${page}")
string(REPLACE "@QUIZ_PROGRAM_JS@" "${script}" page "${page}")
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
