// How long a chapter is: its written lines and words, the lines of each speaker, its
// choices, and over every path of the checker's walk the fewest and the most taps from the
// title card to the next chapter, and the fewest and the most words a player reads.
#pragma once

#include "story/chapter_model.hpp"

#include <string>
#include <utility>
#include <vector>

namespace tools {

// Reading on screen, a line at a time, at an easy pace.
inline constexpr int words_per_minute = 200;

struct path_range {
    long long shortest = 0, longest = 0;
};

struct chapter_stats {
    int chapter = 0; // 0 for the total of several
    std::string title;
    std::string file;
    int lines = 0; // every line written: each line, each option's variant, each question
    int words = 0;
    std::vector<std::pair<std::string, int>> speakers; // most lines first
    int choices = 0;
    path_range taps; // a press on a button, the look's Confirm and the name's OK count as taps
    path_range words_read; // the words one path shows
};

chapter_stats stats_of(const story::chapter& c);
// The figures of several chapters together; the paths are the chapters' paths one after
// another.
chapter_stats total_of(const std::vector<chapter_stats>& chapters);

double reading_minutes(long long words);

} // namespace tools
