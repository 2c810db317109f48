// Whether the graphics driver draws on a graphics card or in software on the processor
// (Mesa's llvmpipe, softpipe or swrast: virtual machines, remote desktops, Xvfb). It is
// asked in a short-lived child process, so the driver's threads and its tens of megabytes
// never come into the game's own.
#pragma once

namespace platform {

class graphics_probe {
  public:
    // False when no device a card could draw through exists at all (on Linux: no node in
    // /dev/dri, no NVIDIA or WSL device): then only a software rasteriser could answer, and
    // there is nothing to ask. True when there may be one.
    static bool card_may_draw();

    // Starts asking; call before SDL's video starts in this process.
    graphics_probe();
    ~graphics_probe();
    graphics_probe(const graphics_probe&) = delete;
    graphics_probe& operator=(const graphics_probe&) = delete;

    // Waits for the answer (a few seconds at most): true when a card draws. A driver that
    // fails, hangs or crashes counts as none.
    bool card_draws();

  private:
    int child_ = -1;
    int answer_fd_ = -1;
    bool known_ = false;
    bool card_ = false;
};

} // namespace platform
