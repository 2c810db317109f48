/*
 * Four signals share one flag that is never cleared once set, so quit_signal_arrived stays true
 * from then on.
 */
#include "platform/quit_signals.hpp"

#include <csignal>
#include <initializer_list>

namespace platform {

namespace {

volatile std::sig_atomic_t arrived = 0;

extern "C" void note_quit_signal(int) {
    arrived = 1; // nothing else is safe in a signal handler
}

} // namespace

void catch_quit_signals() {
    struct sigaction action = {};
    action.sa_handler = note_quit_signal;
    sigemptyset(&action.sa_mask);
    // Where the system allows it, an interrupted system call resumes instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT})
        sigaction(signal, &action, nullptr);
}

bool quit_signal_arrived() {
    return arrived != 0;
}

} // namespace platform
