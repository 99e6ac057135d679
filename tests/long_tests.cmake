# Tests that alone take a large share of their executable's time run as CTest entries of their own,
# and each executable's shards carry the measured time of the rest (seconds on one core: normal
# build, sanitizer build), so that CTest starts the longest entries first and no long test ends
# alone on a machine with two cores. Measured with the suite's own ctest log; a renamed test fails
# its entry until it is renamed here too.
deck61_long_test(test_oliview ReaderScan.ADamagedByteIsSaidOrLeavesTheOtherBlocksAndEveryValueAsTheyWere 22 25)
deck61_long_test(test_oliview Speicher.Oli2pdfHaeltEineListeDieZuIhrerErstenSeiteZurueckkehrt 11 5)
deck61_long_test(test_sections ProfileTablesScan.CatalogueEveryDamagedByteRefusedOrInItsRecord 4 4)
deck61_long_test(test_sections ProfileTablesScan.ProfilDataEveryDamagedByteRefusedOrInItsRecord 5 8)
deck61_long_test(test_sections SectionGatesSweep.HostileArguments 14 40)
deck61_long_test(test_sections DwqbMemoryLimit.LargeSectionsEndInAStatus 14 1)
deck61_long_test(test_platform PlatformGateSweep.EveryNumericArgumentRefusedOrFinite 2 15)
deck61_long_test(test_nad ReadWhole.NoDamagedByteChangesAValueOfAnotherLine 5 8)
deck61_long_test(test_nad ReadWholeUserSet.TheStrongScanFindsNoOtherValue 13 14)
deck61_long_test(test_ui Bytescan.TemplateStore 3 10)

deck61_test_cost(test_sections 61 230)
deck61_test_cost(test_floor 79 280)
deck61_test_cost(test_ui 91 270)
deck61_test_cost(test_report 40 186)
deck61_test_cost(test_oliview 18 55)
deck61_test_cost(test_nad 15 45)
deck61_test_cost(test_nadsheets 12 62)
deck61_test_cost(test_envui 16 35)
deck61_test_cost(test_connections 11 28)
deck61_test_cost(test_platform 6 8)
deck61_test_cost(test_output 3 20)
deck61_test_cost(test_support 2 16)
deck61_test_cost(test_materials 1 16)
deck61_test_cost(test_clt 1 9)
