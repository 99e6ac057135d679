# Tests that alone take a large share of their executable's time run as CTest entries of their own,
# and each executable's shards carry the measured time of the rest (seconds on one core: normal
# build, sanitizer build), so that CTest starts the longest entries first and no long test ends
# alone on a machine with two cores. Measured with the suite's own ctest log; a renamed test fails
# its entry until it is renamed here too.
deck61_long_test(test_platform PlatformGateSweep.EveryNumericArgumentRefusedOrFinite 27 170)
