// Writes one of the player's files off the game's thread, so that a long file costs a frame
// no more than handing its text over. Only the newest text matters: one handed over while an
// older one still waits its turn takes that one's place (and keeps its wish to reach the
// disk). Until it is given a thread of its own (where there are none, the browser), it
// writes at once, on the caller's thread, as file_writer does.
#pragma once

#include "engine/file_writer.hpp"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class background_writer {
  public:
    // `finish` turns what is handed over into the file's text, on the thread that writes it
    // (the resume file adds its integrity line there); none writes the text as handed over.
    using finisher = std::function<std::string(std::string)>;

    background_writer(std::filesystem::path file, file_writer writer, finisher finish = {})
        : file_(std::move(file)), writer_(std::move(writer)), finish_(std::move(finish)) {}
    const std::filesystem::path& file() const { return file_; }
    // Writes whatever is still waiting, then returns: nothing handed over is lost.
    ~background_writer();
    background_writer(const background_writer&) = delete;
    background_writer& operator=(const background_writer&) = delete;

    // From now on writes go to a thread of their own, started with the first of them.
    void use_own_thread() { own_thread_ = true; }

    // Writes `text` to the file, at once or on the writer's thread. The writer's listener is
    // told on the thread that wrote.
    void write(std::string text, write_depth depth);
    // Returns once everything handed over is in place (or has failed), so that a read sees
    // the newest text.
    void wait();

  private:
    struct job {
        std::string text;
        write_depth depth;
    };
    void run(job& j) const;
    void work();

    std::filesystem::path file_;
    file_writer writer_;
    finisher finish_;
    bool own_thread_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<job> waiting_; // handed over, not yet taken by the thread
    bool busy_ = false;          // the thread is writing one
    bool ending_ = false;
    std::thread thread_;
};

} // namespace engine
