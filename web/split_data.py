#!/usr/bin/env python3
"""Splits the web's copy of the game's data in two for tools/web.sh.

The first part is packed with the game and must arrive before the logo: the settings, the
chapters, the pictures' tables, the sound effects and the logo's own pictures.
Everything else is sent as files of their own that the page fetches in the background, in the
order the player meets them: the fonts and what the title and main menu show, then each
chapter's pictures and music in the order the chapter first uses them, then the rest. The
list of those files (late_files.txt, in the first part) gives each one's size, and a
picture's width and height, so the game knows them before they arrive.

    split_data.py DATA FIRST LATE
"""
import os
import re
import shutil
import struct
import sys


def in_first(path):
    if path in ('settings.ini', 'fonts/fonts.ini'):
        return True
    folder, name = os.path.split(path)
    if folder in ('chapters', 'sound'):
        return True

    if folder == 'art/sprites':
        return name.endswith('.ini') or name.startswith('morvessa_logo_')
    return False


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        raise SystemExit(f'split_data.py: {path} is not a PNG picture')
    return struct.unpack('>II', head[16:24])


def sprite_files(files, name):
    """NAME_0.png, NAME_1.png, ... of the sprites folder, in frame order."""
    found = []
    k = 0
    while f'art/sprites/{name}_{k}.png' in files:
        found.append(f'art/sprites/{name}_{k}.png')
        k += 1
    return found


def story_order(data, files):
    order = []

    def want(*paths):
        for p in paths:
            if p in files and p not in order:
                order.append(p)

    def sprite(name):
        want(*sprite_files(files, name))

    def backdrop(number):
        want('art/backdrops/backdrop_%02d.png' % number)

    # The title and the main menu (src/game/jade_game.cpp): their fonts, backdrops, pictures
    # and music.
    want(*sorted(p for p in files if p.startswith('fonts/')))
    backdrop(16)
    for name in ('title', 'title_sub'):
        sprite(name)
    want('music/bgm_menu.ogg')
    backdrop(17)
    for name in ('menu_title', 'button_newgame', 'button_continue', 'button_credits',
                 'button_settings', 'button_quit', 'button_sound', 'button_twitter',
                 'button_facebook', 'head_player_menu'):
        sprite(name)
    # Every other button (a few kilobytes each): the menu's and the boxes over it.
    want(*sorted(p for p in files if re.match(r'art/sprites/button_\w+_\d+\.png$', p)))
    # The languages (a player who chose one, or whose browser asks for it, starts once its
    # catalogue is here; the page fetches it first then).
    want(*sorted(p for p in files if p.startswith('locale/') and not p.startswith('locale/en@')))
    # A chapter's screen opens on the closing backdrop; a new game on the look picker and
    # the first chapter's choices.
    backdrop(4)
    for name in ('player_look_choose', 'button_confirm_look', 'spr_npc_player',
                 'button_choice_a', 'button_choice_b', 'button_choice_c'):
        sprite(name)
    speakers = {}
    for p in files:
        m = re.match(r'art/sprites/spr_npc_(\w+?)_0\.png$', p)
        if m:
            speakers[m.group(1)] = 'spr_npc_' + m.group(1)
    chapters = sorted(p for p in os.listdir(os.path.join(data, 'chapters')) if p.endswith('.story'))
    for number, chapter in enumerate(chapters):
        with open(os.path.join(data, 'chapters', chapter), encoding='utf-8') as f:
            for line in f:
                for m in re.finditer(r'\bbackdrop (\d+)|\b(bgm_\w+)|^\s*\d+\s+(\w+)', line):
                    if m.group(1):
                        backdrop(int(m.group(1)))
                    elif m.group(2):
                        want(f'music/{m.group(2)}.ogg')
                    elif m.group(3) and m.group(3).lower() in speakers:
                        sprite(speakers[m.group(3).lower()])
        if number == 0:
            sprite('ad_house_card')  # the studio's card after the first chapter
    want(*sorted(files))  # whatever is left: the credits, the closing screen
    return order


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    data, first, late = sys.argv[1:]
    files = set()
    for root, _, names in os.walk(data):
        for name in names:
            files.add(os.path.relpath(os.path.join(root, name), data).replace(os.sep, '/'))
    for out in (first, late):
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
    rows = []
    # The writers' test language is never offered in the game: the browser is not sent it.
    files = {p for p in files if not p.startswith('locale/en@')}
    for path in story_order(data, files):
        src = os.path.join(data, path)
        into = first if in_first(path) else late
        os.makedirs(os.path.dirname(os.path.join(into, path)), exist_ok=True)
        shutil.copy2(src, os.path.join(into, path))
        if into is late:
            row = f'{path} {os.path.getsize(src)}'
            if path.endswith('.png'):
                row += ' %d %d' % png_size(src)
            rows.append(row)
    with open(os.path.join(first, 'late_files.txt'), 'w', encoding='utf-8') as f:
        f.write('\n'.join(rows) + '\n')
    size = lambda d: sum(os.path.getsize(os.path.join(r, n)) for r, _, ns in os.walk(d) for n in ns)
    print(f'Data: {size(first)} bytes with the game, {size(late)} in {len(rows)} files after it')


if __name__ == '__main__':
    main()
