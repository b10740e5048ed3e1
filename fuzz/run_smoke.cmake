# Runs the reader fuzzer for a bounded time on a copy of the seed corpus, so
# the committed corpus never changes. Called by the reader_fuzz_smoke test:
#   cmake -DFUZZER=... -DCORPUS=... -DWORK=... -P run_smoke.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus")
file(GLOB seeds "${CORPUS}/*")
file(COPY ${seeds} DESTINATION "${WORK}/corpus")
execute_process(
    COMMAND "${FUZZER}" "${WORK}/corpus" -max_total_time=60 -rss_limit_mb=2048 -artifact_prefix=${WORK}/
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "reader_fuzzer failed (${result}); the crashing input is in ${WORK}")
endif()
file(REMOVE_RECURSE "${WORK}")
