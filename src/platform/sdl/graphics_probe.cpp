#include "platform/sdl/graphics_probe.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#ifdef __unix__
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

// Mesa's names for its software rasterisers, as its GL renderer string gives them.
bool names_software_rasteriser(std::string renderer) {
    // The words below are in lower case, so the name is brought to it first; unsigned char keeps
    // tolower() defined for bytes above 127.
    std::transform(renderer.begin(), renderer.end(), renderer.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (renderer.find(word) != std::string::npos)
            return true;
    return false;
}

// Opens SDL's accelerated renderer on a hidden window and asks what draws for it.
bool card_in_this_process() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return false;
    bool card = false;
    if (SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN)) {
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            SDL_RendererInfo info{};
            if (SDL_GetRendererInfo(renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
                card = true;
                using get_string = const unsigned char* (*)(unsigned);
                constexpr unsigned gl_renderer = 0x1F01;
                // SDL's OpenGL ES renderers begin with this word too. An accelerated renderer of
                // another kind has no such string to ask for and keeps the true set above.
                if (std::string(info.name).rfind("opengl", 0) == 0)
                    if (auto get =
                            reinterpret_cast<get_string>(SDL_GL_GetProcAddress("glGetString")))
                        if (const unsigned char* name = get(gl_renderer))
                            card = !names_software_rasteriser(reinterpret_cast<const char*>(name));
            }
            SDL_DestroyRenderer(renderer);
        }
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return card;
}

} // namespace

bool graphics_probe::card_may_draw() {
#ifdef __linux__
    // Mesa's drivers for cards open a node in /dev/dri; NVIDIA's own driver and WSL's
    // bridge have devices of their own.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        (void)entry;
        return true;
    }
    for (const char* device : {"/dev/nvidia0", "/dev/nvidiactl", "/dev/dxg"})
        if (std::filesystem::exists(device, ec))
            return true;
    return false;
#else
    return true;
#endif
}

#ifdef __unix__

graphics_probe::graphics_probe() {
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const char answer = card_in_this_process() ? '1' : '0';
        [[maybe_unused]] const auto written = write(fds[1], &answer, 1);
        // Leaves without the exit handlers and buffered output inherited from the parent, which
        // would otherwise run or be written twice.
        _exit(0);
    }
    // With the parent's write end closed, a child that crashes closes the last one, and poll()
    // wakes at once instead of waiting out its time.
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        return;
    }
    child_ = child;
    answer_fd_ = fds[0];
}

graphics_probe::~graphics_probe() {
    // An unasked probe still has a child to end and a pipe to close, so this may wait as
    // card_draws() does.
    card_draws();
}

bool graphics_probe::card_draws() {
    if (known_)
        return card_;
    known_ = true;
    if (child_ < 0)
        return card_ = false;
    pollfd waiting{answer_fd_, POLLIN, 0};
    char answer = '0';
    // On a timeout nothing is read and the '0' stands; a pipe closed without an answer makes
    // read() return 0 and counts the same.
    if (poll(&waiting, 1, 5000) > 0 && read(answer_fd_, &answer, 1) != 1)
        answer = '0';
    close(answer_fd_);
    kill(child_, SIGKILL); // gone already, or hanging in its driver
    // Collects the child so that no zombie stays; its status is not needed, as the answer came
    // through the pipe.
    waitpid(child_, nullptr, 0);
    return card_ = answer == '1';
}

#else

graphics_probe::graphics_probe() = default;
graphics_probe::~graphics_probe() = default;

// Without processes to ask in, the question is asked here (the driver's memory stays).
bool graphics_probe::card_draws() {
    if (!known_) {
        known_ = true;
        card_ = card_in_this_process();
    }
    return card_;
}

#endif

} // namespace platform
