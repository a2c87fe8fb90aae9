# Collects the messages of quizpack's sources as update_pot does and fails when the committed
# po/quizpack.pot lacks one or po/ru.po does not translate one (msgcmp names it).
execute_process(COMMAND xgettext ${ARGUMENTS} -o ${WORK}/fresh.pot ${SOURCES}
  WORKING_DIRECTORY ${ROOT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "xgettext failed")
endif()
execute_process(COMMAND msgcmp --use-untranslated ${ROOT}/po/quizpack.pot ${WORK}/fresh.pot
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "po/quizpack.pot is out of date: build the update_pot target, then msgmerge")
endif()
execute_process(COMMAND msgcmp ${ROOT}/po/ru.po ${WORK}/fresh.pot RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "po/ru.po leaves a message untranslated")
endif()
message(STATUS "every message is in po/quizpack.pot and translated in po/ru.po")
