option(GRAVEMINT_WARNINGS_AS_ERRORS "Fail on any compiler warning" OFF)
option(GRAVEMINT_SANITIZE "Build with AddressSanitizer and UBSan" OFF)

# Tables leave trailing members to their defaults on purpose. Fused multiply-adds would make a seed's run depend on the
# processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
if(GRAVEMINT_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(GRAVEMINT_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
    add_library(keep_libraries_loaded INTERFACE)
    set(is_program $<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>)
    target_sources(keep_libraries_loaded INTERFACE $<${is_program}:${CMAKE_CURRENT_LIST_DIR}/KeepLibrariesLoaded.cpp>)
    link_libraries(keep_libraries_loaded)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

function(precompile_heavy_headers target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <functional> <map> <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
        <engine/core/BigInt.h> <engine/core/Enum.h> <engine/core/Log.h> <engine/scene/GameObject.h> ${ARGN})
endfunction()
