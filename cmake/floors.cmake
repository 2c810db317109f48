# The game's code is built floor by floor, each floor a library that links only the floors
# under it. A floor compiles against a folder of its own in the build tree that holds links
# to the source folders it may see, and to no others, so an include of a floor above it
# fails to compile ("No such file or directory") instead of quietly tying the floors
# together. The sources themselves are listed once, in cmake/sources.cmake, for the desktop
# and the browser builds alike.

# jadekey_floor(NAME SEES folder... SOURCES file... [LINKS target...])
#   SEES: the source folders under src/ that the floor's files may include from, its own
#   among them (`engine`, `platform`...).
function(jadekey_floor name)
    cmake_parse_arguments(FLOOR "" "" "SEES;SOURCES;LINKS" ${ARGN})
    set(view ${CMAKE_BINARY_DIR}/floors/${name})
    file(REMOVE_RECURSE ${view})
    file(MAKE_DIRECTORY ${view})
    foreach(folder IN LISTS FLOOR_SEES)
        file(CREATE_LINK ${JADEKEY_SOURCE_ROOT}/src/${folder} ${view}/${folder} SYMBOLIC)
    endforeach()
    add_library(${name} STATIC ${FLOOR_SOURCES})
    target_include_directories(${name} PUBLIC ${view})
    if(FLOOR_LINKS)
        target_link_libraries(${name} PUBLIC ${FLOOR_LINKS})
    endif()
endfunction()

# The floors of the game itself, from the bottom up; what each may see follows from where it
# stands. The back ends and the tools are declared by the build that has their libraries.
function(jadekey_game_floors)
    jadekey_floor(jadekey_engine SEES engine SOURCES ${jadekey_engine_sources})
    jadekey_floor(jadekey_state SEES engine state
                  SOURCES ${jadekey_state_sources} LINKS jadekey_engine)
    jadekey_floor(jadekey_story SEES engine state story
                  SOURCES ${jadekey_story_sources} LINKS jadekey_state)
    jadekey_floor(jadekey_views SEES engine state story views
                  SOURCES ${jadekey_views_sources} LINKS jadekey_story)
    jadekey_floor(jadekey_screens SEES engine state story views screens
                  SOURCES ${jadekey_screens_sources} LINKS jadekey_views)
    jadekey_floor(jadekey_shell SEES engine state story views shell
                  SOURCES ${jadekey_shell_sources} LINKS jadekey_views)
    jadekey_floor(jadekey_game SEES engine state story views screens shell game
                  SOURCES ${jadekey_game_sources} LINKS jadekey_shell jadekey_screens)
endfunction()
