# The tester started on a game directory with no scenario file, then with a damaged one: it must
# not wait on a message box nobody answers, but say why on standard error and end with status 2.
set(game ${WORK_DIR}/monkey-without-scenario)
file(REMOVE_RECURSE ${game})
file(MAKE_DIRECTORY ${game})

function(expect_refusal says)
  execute_process(COMMAND ${MONKEY} --events 50 --game-dir ${game}
                  OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT 60)
  if(NOT status STREQUAL "2")
    message(FATAL_ERROR "expected exit status 2, got \"${status}\":\n${errors}")
  endif()
  string(FIND "${errors}" "${game}/Marevast 2.DAT${says}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "standard error does not say \"${says}\":\n${errors}")
  endif()
endfunction()

expect_refusal(": there is no such file.")
file(WRITE "${game}/Marevast 2.DAT" "not a scenario")
expect_refusal(" is not a scenario file of Marevast 2")
file(REMOVE_RECURSE ${game})
