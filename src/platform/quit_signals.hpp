// The ways out a program can be asked to take from outside: the system ending the program
// (SIGTERM), the terminal closing or the session ending (SIGHUP), Ctrl+C (SIGINT) and
// Ctrl+\ (SIGQUIT). Each only sets a flag that the game's loop reads once a turn; the loop
// then ends the game through its usual way out, which keeps the player's place.
#pragma once

namespace platform {

// Catches the four signals from now on (before SDL starts, so that SDL leaves them to us).
void catch_quit_signals();
// One of them has arrived since the signals were caught.
bool quit_signal_arrived();

} // namespace platform
