#include "engine/background_writer.hpp"

#include <system_error>
#include <utility>

namespace engine {

background_writer::~background_writer() {
    if (!thread_.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void background_writer::run(job& j) const {
    if (finish_)
        j.text = finish_(std::move(j.text));
    writer_.write(file_, j.text, j.depth);
}

void background_writer::write(std::string text, write_depth depth) {
    job j{std::move(text), depth};
    if (own_thread_ && !thread_.joinable()) {
        try {
            thread_ = std::thread([this] { work(); });
        } catch (const std::system_error&) {
            own_thread_ = false; // no threads here after all: write on the caller's
        }
    }
    if (!thread_.joinable()) {
        run(j);
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // A text still waiting for its turn is older than this one and is never written; if
        // it was to reach the disk, so is this one.
        if (waiting_ && waiting_->depth == write_depth::to_disk)
            j.depth = write_depth::to_disk;
        waiting_ = std::move(j);
    }
    changed_.notify_all();
}

void background_writer::wait() {
    if (!thread_.joinable())
        return;
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !busy_; });
}

void background_writer::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || ending_; });
        if (!waiting_)
            return; // ending, with nothing left to write
        job j = std::move(*waiting_);
        waiting_.reset();
        busy_ = true;
        lock.unlock();
        run(j);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

} // namespace engine
