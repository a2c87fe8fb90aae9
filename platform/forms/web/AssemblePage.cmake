# Writes OUTPUT: TEMPLATE with PROGRAM_JS in place of @QUIZ_PROGRAM_JS@ and PROGRAM_WASM, gzip
# compressed and in Base64, in place of @QUIZ_PROGRAM_WASM@. Run by the build with cmake -P.
find_program(GZIP gzip REQUIRED)
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${GZIP} -9 -n -c ${PROGRAM_WASM} COMMAND ${BASE64} -w 0
  OUTPUT_VARIABLE wasm RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "could not compress ${PROGRAM_WASM}")
endif()
file(READ ${TEMPLATE} page)
file(READ ${PROGRAM_JS} script)
if(script MATCHES "</script")
  message(FATAL_ERROR "${PROGRAM_JS} holds a closing script tag and cannot be inlined")
endif()
string(REPLACE "@QUIZ_PROGRAM_WASM@" "${wasm}" page "${page}")
string(REPLACE "@QUIZ_PROGRAM_JS@" "${script}" page "${page}")
file(WRITE ${OUTPUT}.part "${page}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
