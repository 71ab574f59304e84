# The sources that read outside bytes are compiled once more, with coverage and sanitizers. The linker takes these
# copies first, and the rest of the game from its libraries.
file(GLOB clang_runtimes /usr/lib/llvm-*/lib/clang/*/lib/linux)
find_library(LIBFUZZER clang_rt.fuzzer_no_main-${CMAKE_SYSTEM_PROCESSOR} PATHS ${clang_runtimes})
if(LIBFUZZER)
    add_library(fuzzed OBJECT EXCLUDE_FROM_ALL
        src/engine/core/BigInt.cpp src/engine/core/Enum.cpp src/engine/core/Record.cpp src/engine/core/StringUtil.cpp
        src/engine/text/RichText.cpp src/engine/text/TextLayout.cpp
        src/input/ControlMapsJson.cpp src/input/InputActionMap.cpp
        src/persistence/Data.cpp src/persistence/GameData.cpp src/persistence/SettingsData.cpp
        src/run/RecordLists.cpp src/run/RunRecord.cpp src/run/SaveForm.cpp)
    target_compile_options(fuzzed PRIVATE -g1 -fsanitize-coverage=trace-pc
        -fsanitize=address,undefined,float-cast-overflow -fno-sanitize=vptr -fno-sanitize-recover=all)
    target_link_libraries(fuzzed PRIVATE game PkgConfig::PLATFORM)

    add_executable(fuzz EXCLUDE_FROM_ALL tools/fuzz/main.cpp)
    target_link_options(fuzz PRIVATE -fsanitize=address,undefined -Wl,--wrap=__sanitizer_cov_trace_pc)
    target_link_libraries(fuzz PRIVATE fuzzed harness ${LIBFUZZER})
endif()
