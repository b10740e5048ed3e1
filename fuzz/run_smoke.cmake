# Runs a reader fuzzer for a bounded time on seeds made afresh by
# make_reader_corpus. Called by the *_fuzz_smoke tests:
#   cmake -DFUZZER=... -DMAKE_CORPUS=... -DWORK=... -DSECONDS=... -DMAX_LEN=... -P run_smoke.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
execute_process(COMMAND "${MAKE_CORPUS}" "${WORK}/corpus" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "make_reader_corpus failed (${made})")
endif()
execute_process(
    COMMAND "${FUZZER}" "${WORK}/corpus" -max_len=${MAX_LEN} -max_total_time=${SECONDS} -rss_limit_mb=2048
            -artifact_prefix=${WORK}/
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the crashing input is in ${WORK}")
endif()
file(REMOVE_RECURSE "${WORK}")
