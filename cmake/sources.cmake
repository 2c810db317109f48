# Every source file of the game, once, by floor. The desktop build (CMakeLists.txt) and the
# browser build (web/CMakeLists.txt) both read these lists; a new file is added here only.
# JADEKEY_SOURCE_ROOT is the repository's root.

# engine/: the small 2D runtime (screens, objects, the tick, the display list, files)
set(jadekey_engine_sources
    ${JADEKEY_SOURCE_ROOT}/src/engine/background_writer.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/catalogue.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/diagnostics.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/file_lock.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/file_read.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/ini_file.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/key_controls.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/late_files.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/left_writes.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/object.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/png_check.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/sprite_catalogue.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/text_input_box.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/text_layout.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/ui_texts.cpp
    ${JADEKEY_SOURCE_ROOT}/src/engine/world.cpp
)

# state/: the game state, New Game's values and the save file
set(jadekey_state_sources
    ${JADEKEY_SOURCE_ROOT}/src/state/chapter_starts.cpp
    ${JADEKEY_SOURCE_ROOT}/src/state/game_state.cpp
    ${JADEKEY_SOURCE_ROOT}/src/state/save_file.cpp
    ${JADEKEY_SOURCE_ROOT}/src/state/store.cpp
)

# story/: the chapters as data, their loader and checker, the runner and its journal
set(jadekey_story_sources
    ${JADEKEY_SOURCE_ROOT}/src/story/chapter_checker.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/chapter_loader.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/chapter_model.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/journal.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/line_ids.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/resume_file.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/runner.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/runner_going_back.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/scene_drawing.cpp
    ${JADEKEY_SOURCE_ROOT}/src/story/translated.cpp
)

# views/: the world objects that show a chapter (controller, choice buttons, look, history)
set(jadekey_views_sources
    ${JADEKEY_SOURCE_ROOT}/src/views/chapter_controller.cpp
    ${JADEKEY_SOURCE_ROOT}/src/views/choice_buttons.cpp
    ${JADEKEY_SOURCE_ROOT}/src/views/history_overlay.cpp
    ${JADEKEY_SOURCE_ROOT}/src/views/look_picker.cpp
)

# screens/: logo, title, main menu, credits and closing screen
set(jadekey_screens_sources
    ${JADEKEY_SOURCE_ROOT}/src/screens/chapter_list.cpp
    ${JADEKEY_SOURCE_ROOT}/src/screens/menu_objects.cpp
)

# shell/: quick controls, settings and preferences, auto, skip, lines read, reading aloud
set(jadekey_shell_sources
    ${JADEKEY_SOURCE_ROOT}/src/shell/game_shell.cpp
    ${JADEKEY_SOURCE_ROOT}/src/shell/preferences.cpp
    ${JADEKEY_SOURCE_ROOT}/src/shell/quick_controls.cpp
    ${JADEKEY_SOURCE_ROOT}/src/shell/read_lines.cpp
    ${JADEKEY_SOURCE_ROOT}/src/shell/setting_table.cpp
    ${JADEKEY_SOURCE_ROOT}/src/shell/settings_overlay.cpp
    ${JADEKEY_SOURCE_ROOT}/src/shell/speech.cpp
)

# game/: the game put together, its start-up and its frame
set(jadekey_game_sources
    ${JADEKEY_SOURCE_ROOT}/src/game/app.cpp
    ${JADEKEY_SOURCE_ROOT}/src/game/game_data.cpp
    ${JADEKEY_SOURCE_ROOT}/src/game/house_ads.cpp
    ${JADEKEY_SOURCE_ROOT}/src/game/jade_game.cpp
    ${JADEKEY_SOURCE_ROOT}/src/game/live_reload.cpp
    ${JADEKEY_SOURCE_ROOT}/src/game/reload_problems_box.cpp
    ${JADEKEY_SOURCE_ROOT}/src/game/settings.cpp
)

# The back ends' files with no SDL in them: where the data folder and the user data folder
# are, the watch over the writers' folders, and the signals that ask the game to end
set(jadekey_platform_files_sources
    ${JADEKEY_SOURCE_ROOT}/src/platform/asset_paths.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/file_watch.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/system_language.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/quit_signals.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/user_data_folder.cpp
)

# The SDL2 drawing, text, sound and events, for the desktop and the browser alike
set(jadekey_sdl_sources
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/font_library.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/font_set.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/image_library.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/half_size.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/picture_lettering.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/scene_renderer.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/sdl_audio.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/sdl_events.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/sdl_pads.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/sdl_window.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/touch_gestures.cpp
)

# The desktop back end: the window and its loop, the voice, the writers' reload
set(jadekey_desktop_sources
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/data_problems_window.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/desktop_loop.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/espeak_library.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/espeak_voice.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/graphics_probe.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/partial_redraw.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/png_renderer.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/sdl_app.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/sdl/writer_reload.cpp
)

# The browser back end (its main() is web/CMakeLists.txt's program: src/platform/web/web_main.cpp)
set(jadekey_web_sources
    ${JADEKEY_SOURCE_ROOT}/src/platform/web/web_loop.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/web/web_page.cpp
    ${JADEKEY_SOURCE_ROOT}/src/platform/web/web_test_view.cpp
)

# The headless back end: the whole game with no window and no sound device
set(jadekey_headless_sources
    ${JADEKEY_SOURCE_ROOT}/src/platform/headless/session.cpp
)

# The studio's tools (desktop only): the ones that play the game headless, the writers' tools
# over the checker's walk, the story map's Graphviz drawing, and those that measure text or
# draw pictures.
set(jadekey_play_tools_sources
    ${JADEKEY_SOURCE_ROOT}/src/tools/autoplay_command.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/journal_replay.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/player_bot.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/tool_session.cpp
)
set(jadekey_writer_tools_sources
    ${JADEKEY_SOURCE_ROOT}/src/tools/block_reading.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/chapter_stats.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/line_ids_command.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/po_template.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/stats_command.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/story_map.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/story_map_launch.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/writer_chapters.cpp
)
set(jadekey_story_map_sources
    ${JADEKEY_SOURCE_ROOT}/src/tools/story_map_command.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/story_map_svg.cpp
)
set(jadekey_tools_sources
    ${JADEKEY_SOURCE_ROOT}/src/tools/check_command.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/screen_text_fit.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/contact_sheet_command.cpp
    ${JADEKEY_SOURCE_ROOT}/src/tools/render_command.cpp
)
