# Installing The Jade Key as a Debian game, and packaging it (tools/release.sh runs it all).
#
#   cmake --install build --prefix /usr     the game laid out as below
#   cpack --config build/CPackConfig.cmake  the same as a .deb (always under /usr)
#
# The layout is the one Debian keeps for games:
#   games/jadekey, games/jadekey-story-map        the programs, side by side (`jadekey
#                                                 --story-map` starts the other from beside
#                                                 itself)
#   share/games/jadekey/                          the data folder the build makes in data/;
#                                                 the game looks there, ../share/games/jadekey
#                                                 from its own folder, when it finds no data/
#                                                 beside itself (src/platform/asset_paths.cpp)
#   share/games/jadekey/fonts/                    links to the fonts of Debian's font packages
#   share/applications/, share/metainfo/          the desktop entry and the software centres'
#                                                 description
#   share/icons/hicolor/*/apps/jadekey.png, .svg  the icon: the jade key of the menu's title
#   share/man/man6/                               the manual pages
#   share/doc/jadekey/                            the copyright and the changelog
#
# Everything here reads the targets jadekey and jadekey-story-map and the data folder beside
# jadekey; nothing else of the build.
include_guard(GLOBAL)

set(JADEKEY_APP_ID "com.morvessa.jadekey")
set(JADEKEY_WEB_URL "https://morvessa.com/jadekey" CACHE STRING
    "Where the web version is hosted; the metainfo names its screenshots there, under screenshots/")
set(JADEKEY_MAINTAINER "Morvessa <jadekey@morvessa.com>" CACHE STRING
    "The package's maintainer, a name and an address")
set(JADEKEY_ICON_SIZES 16 22 24 32 48 64 128 256 512)

set(jadekey_bin_dir games)
set(jadekey_data_dir share/games/jadekey)
set(jadekey_source_packaging ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(jadekey_packaging ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(jadekey_desktop_id ${JADEKEY_APP_ID}.desktop)

find_program(GZIP_PROGRAM gzip REQUIRED)

# ---- what the changelog says: the version, its date, and what each version gave players --
include(${CMAKE_CURRENT_LIST_DIR}/debian_changelog.cmake)
jadekey_read_changelog(${jadekey_source_packaging}/changelog jadekey_changelog_version
                       jadekey_release_date JADEKEY_RELEASES)
if(NOT jadekey_changelog_version STREQUAL PROJECT_VERSION)
    message(WARNING "packaging/changelog begins with version ${jadekey_changelog_version}, "
                    "but the project is ${PROJECT_VERSION}: add an entry before a release")
endif()

# ---- the programs and the data ----------------------------------------------------------
install(TARGETS jadekey jadekey-story-map RUNTIME DESTINATION ${jadekey_bin_dir})
# A stripped install (the .deb's, or `cmake --install --strip`) also drops the compiler's
# signature, as Debian's own packages do.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program jadekey jadekey-story-map)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${jadekey_bin_dir}/\${program}\"
                COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
")
install(DIRECTORY $<TARGET_FILE_DIR:jadekey>/data/ DESTINATION ${jadekey_data_dir}
        PATTERN *.ttf EXCLUDE PATTERN *.otf EXCLUDE)

# The fonts are Debian's own (the package depends on their packages): each font file of the
# data folder is installed as a relative link to the system's file of the same name.
install(CODE "
    set(fonts_from \"$<TARGET_FILE_DIR:jadekey>/data/fonts\")
    set(fonts_to \"\${CMAKE_INSTALL_PREFIX}/${jadekey_data_dir}/fonts\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/install_font_links.cmake\")
")

# ---- the metainfo and the desktop entry ----------------------------------------------------
# The screenshots, each as name|caption|the --render options that draw it.
set(jadekey_screenshots
    "title|The title screen|--screen|myroom_title|--ticks|120"
    "mainmenu|The main menu, over the island|--screen|myroom_mainmenu|--ticks|60"
    "dialogue|Packing for the island in chapter 1|--chapter|1|--frame|3"
    "choice|Choosing an outfit on the ship in chapter 3|--chapter|3|--frame|3")
set(JADEKEY_SCREENSHOTS "")
set(kind default)
foreach(entry IN LISTS jadekey_screenshots)
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 caption)
    string(APPEND JADEKEY_SCREENSHOTS
        "    <screenshot type=\"${kind}\">\n"
        "      <caption>${caption}</caption>\n"
        "      <image type=\"source\" width=\"1600\" height=\"960\">"
        "${JADEKEY_WEB_URL}/screenshots/${name}.png</image>\n"
        "    </screenshot>\n")
    set(kind extra)
endforeach()
set(JADEKEY_DESKTOP_ID ${jadekey_desktop_id})
configure_file(${jadekey_source_packaging}/metainfo.xml.in
               ${jadekey_packaging}/${JADEKEY_APP_ID}.metainfo.xml @ONLY)
install(FILES ${jadekey_packaging}/${JADEKEY_APP_ID}.metainfo.xml DESTINATION share/metainfo)

# The desktop entry names the program by its full path, which is known only when installing
# (the .deb installs under /usr whatever the build's prefix).
install(CODE "
    set(JADEKEY_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${jadekey_bin_dir}/jadekey\")
    configure_file(\"${jadekey_source_packaging}/jadekey.desktop.in\"
                   \"${jadekey_packaging}/install/${jadekey_desktop_id}\" @ONLY)
    file(INSTALL \"${jadekey_packaging}/install/${jadekey_desktop_id}\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")

# ---- the icons, rendered from the menu title's key with the build's own rsvg-convert -----
set(icon_svg ${jadekey_packaging}/icons/jadekey.svg)
set(title_svg ${CMAKE_CURRENT_SOURCE_DIR}/assets/art/sprites/menu_title_0.svg)
add_custom_command(OUTPUT ${icon_svg}
    COMMAND ${CMAKE_COMMAND} -DTITLE_SVG=${title_svg} -DOUT=${icon_svg}
            -P ${CMAKE_CURRENT_LIST_DIR}/icon_svg.cmake
    DEPENDS ${title_svg} ${CMAKE_CURRENT_LIST_DIR}/icon_svg.cmake VERBATIM)
set(packaging_outputs ${icon_svg})
install(FILES ${icon_svg} DESTINATION share/icons/hicolor/scalable/apps)
foreach(size IN LISTS JADEKEY_ICON_SIZES)
    set(png ${jadekey_packaging}/icons/${size}x${size}/jadekey.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${jadekey_packaging}/icons/${size}x${size}
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${icon_svg}
        DEPENDS ${icon_svg} VERBATIM)
    list(APPEND packaging_outputs ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()

# ---- the manual pages, the changelog and the copyright, compressed as Debian keeps them ---
set(JADEKEY_VERSION ${PROJECT_VERSION})
set(JADEKEY_DATE ${jadekey_release_date})
foreach(page jadekey.6 jadekey-story-map.6)
    configure_file(${jadekey_source_packaging}/${page} ${jadekey_packaging}/man/${page} @ONLY)
endforeach()
configure_file(${jadekey_source_packaging}/changelog ${jadekey_packaging}/doc/changelog COPYONLY)
foreach(file man/jadekey.6 man/jadekey-story-map.6 doc/changelog)
    add_custom_command(OUTPUT ${jadekey_packaging}/${file}.gz
        COMMAND ${GZIP_PROGRAM} -9 -n -k -f ${jadekey_packaging}/${file}
        DEPENDS ${jadekey_packaging}/${file} VERBATIM)
    list(APPEND packaging_outputs ${jadekey_packaging}/${file}.gz)
endforeach()
install(FILES ${jadekey_packaging}/man/jadekey.6.gz ${jadekey_packaging}/man/jadekey-story-map.6.gz
        DESTINATION share/man/man6)
install(FILES ${jadekey_packaging}/doc/changelog.gz ${jadekey_source_packaging}/copyright
        DESTINATION share/doc/jadekey)

add_custom_target(jadekey_packaging_files ALL DEPENDS ${packaging_outputs})

# ---- screenshots for the metainfo, drawn by the game's own headless --render ------------
# Not part of the everyday build: tools/release.sh makes them and puts them in the web zip,
# under screenshots/, where the metainfo's addresses point.
set(screenshot_outputs)
foreach(entry IN LISTS jadekey_screenshots)
    string(REPLACE "|" ";" fields "${entry}")
    list(POP_FRONT fields name caption)
    set(png ${jadekey_packaging}/screenshots/${name}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${jadekey_packaging}/screenshots
        COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                SDL_RENDER_DRIVER=software $<TARGET_FILE:jadekey> --render ${png} ${fields}
                --scale 2
        DEPENDS jadekey VERBATIM)
    list(APPEND screenshot_outputs ${png})
endforeach()
add_custom_target(jadekey_screenshots DEPENDS ${screenshot_outputs})

# ---- a test: the installed copy is laid out as above and plays from its own files --------
if(JADEKEY_TESTS)
    add_test(NAME installed_game
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_CURRENT_BINARY_DIR}
                     -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/Testing
                     -P ${CMAKE_CURRENT_LIST_DIR}/installed_game_test.cmake)
endif()

# ---- the .deb -----------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME jadekey)
set(CPACK_PACKAGE_VENDOR Morvessa)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${JADEKEY_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spring break mystery story game on a tropical island")
# The extended description, as lines of at most 80 characters (CPack indents each by one).
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Halfway through the spring semester you set off with your best friend and"
    "five friends from the dormitory for two weeks on a tropical island, where"
    "the legend of a pirate's jade key turns out to be true. You tap through the"
    "story line by line, make choices that change your friendships, your"
    "romances and your popularity, and post photos that win you followers."
    "."
    "Nineteen chapters, played with the mouse, a touch screen, the keyboard or a"
    "gamepad; going back to any line; auto, skip, a readable mode, and the story"
    "read aloud with espeak-ng.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${JADEKEY_WEB_URL})
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# dpkg-shlibdeps finds what the programs link (SDL2, Graphviz, zlib, the C++ runtime). The
# libraries the game opens itself once the first picture is up, and the fonts it links to,
# are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0, fonts-lato, fonts-lobstertwo, fonts-dancingscript, fonts-opendyslexic")
# Reading aloud opens espeak-ng when a player turns it on; without it the game plays silently.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1, espeak-ng-data")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_CURRENT_BINARY_DIR}/dist)
include(CPack)
