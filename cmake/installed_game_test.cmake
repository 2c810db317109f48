# The test `installed_game`: installs the build into a fresh folder, as `cmake --install`
# does for players, and plays the installed copy. Run by ctest as
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P installed_game_test.cmake
# It checks that the layout is the one Debian keeps for games, that the installed program
# finds its data with no data folder beside it and no --data, and that the font links lead to
# real fonts. The folder is removed at the end, whatever the result.
string(RANDOM LENGTH 12 tag)
set(prefix "${WORK_DIR}/installed-game-${tag}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(problems "")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE install_errors)
if(NOT status EQUAL 0)
    list(APPEND problems "cmake --install failed: ${install_errors}")
else()
    foreach(file
            games/jadekey
            games/jadekey-story-map
            share/games/jadekey/settings.ini
            share/games/jadekey/fonts/fonts.ini
            share/games/jadekey/chapters/chapter_01.story
            share/games/jadekey/chapters/chapter_19.story
            share/games/jadekey/art/backdrops/backdrop_00.png
            share/applications/com.morvessa.jadekey.desktop
            share/metainfo/com.morvessa.jadekey.metainfo.xml
            share/icons/hicolor/scalable/apps/jadekey.svg
            share/icons/hicolor/16x16/apps/jadekey.png
            share/icons/hicolor/512x512/apps/jadekey.png
            share/man/man6/jadekey.6.gz
            share/man/man6/jadekey-story-map.6.gz
            share/doc/jadekey/copyright
            share/doc/jadekey/changelog.gz)
        if(NOT EXISTS "${prefix}/${file}")
            list(APPEND problems "${file} is not installed")
        endif()
    endforeach()
    if(EXISTS "${prefix}/games/data" OR EXISTS "${prefix}/bin")
        list(APPEND problems "something is installed beside the programs or in bin/")
    endif()
    file(GLOB fonts "${prefix}/share/games/jadekey/fonts/*.ttf"
                    "${prefix}/share/games/jadekey/fonts/*.otf")
    list(LENGTH fonts font_count)
    if(font_count EQUAL 0)
        list(APPEND problems "no fonts in share/games/jadekey/fonts")
    endif()
    foreach(font IN LISTS fonts)
        file(READ_SYMLINK "${font}" target)
        if(IS_ABSOLUTE "${target}" OR NOT EXISTS "${font}")
            list(APPEND problems "${font} is not a relative link to a font (${target})")
        endif()
    endforeach()
    file(STRINGS "${prefix}/share/applications/com.morvessa.jadekey.desktop" exec
         REGEX "^Exec=")
    if(NOT exec STREQUAL "Exec=${prefix}/games/jadekey")
        list(APPEND problems "the desktop entry starts `${exec}`, not the installed program")
    endif()
    # The installed program, run from elsewhere, checks every chapter with the installed
    # data and its fonts.
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=dummy
                            SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
                            "${prefix}/games/jadekey" --check
                    WORKING_DIRECTORY "${WORK_DIR}"
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status EQUAL 0 OR NOT out MATCHES "19 chapters checked, 0 problems")
        list(APPEND problems "the installed jadekey --check failed (${status}): ${out}${err}")
    endif()
endif()

file(REMOVE_RECURSE "${prefix}")
if(problems)
    string(REPLACE ";" "\n  " problems "${problems}")
    message(FATAL_ERROR "the installed game:\n  ${problems}")
endif()
message(STATUS "installed, laid out as a Debian game, and the installed copy checks all chapters")
