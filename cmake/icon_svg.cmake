# Writes the game's icon as SVG: the jade key of the main menu's title, laid corner to corner
# on a square. Run by the build as
#   cmake -DTITLE_SVG=assets/art/sprites/menu_title_0.svg -DOUT=jadekey.svg -P icon_svg.cmake
# The key is the title's own drawing (its <defs> and its "key" group), so the icon changes
# when the artists change the key.
file(READ "${TITLE_SVG}" title)

string(FIND "${title}" "<defs>" defs_begin)
string(FIND "${title}" "</defs>" defs_end)
string(FIND "${title}" "<g id=\"key\">" key_begin)
string(FIND "${title}" "<g id=\"sparkles\">" key_end)
if(defs_begin LESS 0 OR defs_end LESS 0 OR key_begin LESS 0 OR key_end LESS key_begin)
    message(FATAL_ERROR "${TITLE_SVG}: the icon needs its <defs>, a <g id=\"key\"> group and "
                        "the <g id=\"sparkles\"> group after it")
endif()
math(EXPR defs_length "${defs_end} + 7 - ${defs_begin}")
math(EXPR key_length "${key_end} - ${key_begin}")
string(SUBSTRING "${title}" ${defs_begin} ${defs_length} defs)
string(SUBSTRING "${title}" ${key_begin} ${key_length} key)

# The key's middle in the title's units (its bow at x 335, its bit ending near x 562); turned
# by 45 degrees it fits a square of SIDE units with its glow.
set(SIDE 232)
set(MIDDLE_X 440)
set(MIDDLE_Y 40)
math(EXPR half "${SIDE} / 2")
file(WRITE "${OUT}"
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<!-- The Jade Key's icon (${SIDE} x ${SIDE}): the jade key of the main-menu title, corner to corner. Made by the build from menu_title_0.svg; do not edit. -->
<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"${SIDE}\" height=\"${SIDE}\" viewBox=\"0 0 ${SIDE} ${SIDE}\">
  ${defs}
  <g transform=\"translate(${half} ${half}) rotate(-45) translate(-${MIDDLE_X} -${MIDDLE_Y})\">
  ${key}</g>
</svg>
")
