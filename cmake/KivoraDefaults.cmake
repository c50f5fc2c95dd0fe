# Compiler settings every Kivora target shares.
function(kivora_defaults target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS QT_NO_CAST_FROM_BYTEARRAY)
endfunction()

# A folder's library: kivora_<name>, also called Kivora::<name>, whose headers are included by their path from the
# source root. kivora_folder_library(<name> SOURCES <files> LINKS <libraries it uses>)
function(kivora_folder_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(kivora_${name} STATIC ${ARG_SOURCES})
    add_library(Kivora::${name} ALIAS kivora_${name})
    kivora_defaults(kivora_${name})
    target_include_directories(kivora_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(kivora_${name} PUBLIC ${ARG_LINKS})
endfunction()
