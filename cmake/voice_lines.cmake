# tumo_voice_lines(<episode layer folder> <layer>): makes the episode's voice-line names from its script.
# `assets/episodes/<name>/voice.yaml` lists the lines in the order of their values: after the mother's seven phrases of
# each kind come the episode's own, each top-level key once. The header `content/<group>/<name>/audio_names.h` declares
# them as `AudioNames` and their list as `<Name>GameAudio`, so that code can name only a line that the script has.
# A line that ends in `# = 30` takes that value, and those after it follow on: the values it skips belong to no line.
function(tumo_voice_lines folder layer)
    cmake_path(GET folder FILENAME name)
    set(script ${PROJECT_SOURCE_DIR}/assets/episodes/${name}/voice.yaml)
    if(NOT EXISTS ${script})
        return()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
    file(STRINGS ${script} keys REGEX "^[^ \t#:-][^:]*:" ENCODING UTF-8)
    set(names "")
    set(members "")
    foreach(line IN LISTS keys)
        string(REGEX REPLACE ":.*" "" key "${line}")
        string(STRIP "${key}" key)
        if(key MATCHES "^MOTHER_(IA|CA)_0[1-7]$")
            continue()
        endif()
        if(NOT key MATCHES "^[^0-9 \"'][^ \"']*$")
            message(FATAL_ERROR "${script}: the line '${key}' has no name that code can use")
        endif()
        if("${key}" IN_LIST names)
            message(FATAL_ERROR "${script}: the line ${key} is written twice")
        endif()
        list(APPEND names "${key}")
        if(line MATCHES "# = ([0-9]+)[ \t]*$")
            list(APPEND members "${key} = ${CMAKE_MATCH_1}")
        else()
            list(APPEND members "${key}")
        endif()
    endforeach()
    list(JOIN members ", " members)
    if(members)
        string(PREPEND members ", ")
    endif()
    string(SUBSTRING ${name} 0 1 initial)
    string(TOUPPER ${initial} initial)
    string(SUBSTRING ${name} 1 -1 rest)
    set(namespace content::${name})
    set(header ${PROJECT_BINARY_DIR}/voice_lines/${layer}/${folder}/audio_names.h)
    file(CONFIGURE OUTPUT ${header} @ONLY CONTENT "// Made by the build from assets/episodes/${name}/voice.yaml.
#pragma once

#include \"scenario/audio/audio_list.h\"

namespace ${namespace} {

ENUM(AudioNames, MOTHER_PHRASES${members});

using ${initial}${rest}GameAudio = scenario::AudioList<AudioNames>;

} // namespace ${namespace}
")
    target_include_directories(${layer}_headers INTERFACE ${PROJECT_BINARY_DIR}/voice_lines/${layer})
endfunction()
