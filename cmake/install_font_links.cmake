# Run while installing (see packaging.cmake), with fonts_from (the build's data/fonts) and
# fonts_to (the installed data folder's fonts/, without DESTDIR). Each font file there becomes
# a relative link to the system's font file of the same name under /usr/share/fonts, which
# the package's font packages provide, so the game ships no copy of a font; the fonts table
# beside them is installed as it is.
file(GLOB fonts RELATIVE "${fonts_from}" "${fonts_from}/*.ttf" "${fonts_from}/*.otf")
set(link_dir "$ENV{DESTDIR}${fonts_to}")
file(MAKE_DIRECTORY "${link_dir}")
foreach(font IN LISTS fonts)
    file(GLOB_RECURSE system_font /usr/share/fonts/*/${font})
    list(LENGTH system_font count)
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${font}: expected one system font of that name under "
                            "/usr/share/fonts, found ${count}")
    endif()
    file(RELATIVE_PATH target "${fonts_to}" "${system_font}")
    message(STATUS "Installing: ${link_dir}/${font} -> ${target}")
    file(CREATE_LINK "${target}" "${link_dir}/${font}" SYMBOLIC)
    # The link is part of the install, so an uninstall from the manifest removes it too.
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${fonts_to}/${font}")
endforeach()
