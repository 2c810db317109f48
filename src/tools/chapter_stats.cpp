#include "tools/chapter_stats.hpp"

#include "story/path_walk.hpp"
#include "tools/block_reading.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace tools {

namespace {

// Something for each point of the walk, kept by frame: a frame has a few points, and the
// walk meets the frames in order, so finding one is neither a search of them all nor a
// jump about the memory.
template <class T> class by_point {
  public:
    T& operator[](const story::walk_point& p) {
        const auto f = static_cast<std::size_t>(std::max(p.frame, 0));
        if (f >= rows_.size())
            rows_.resize(f + 1);
        for (auto& [at, value] : rows_[f])
            if (at == p)
                return value;
        return rows_[f].emplace_back(p, T{}).second;
    }
    const T* find(const story::walk_point& p) const {
        const auto f = static_cast<std::size_t>(std::max(p.frame, 0));
        if (f < rows_.size())
            for (const auto& [at, value] : rows_[f])
                if (at == p)
                    return &value;
        return nullptr;
    }
    bool contains(const story::walk_point& p) const { return find(p) != nullptr; }

  private:
    std::vector<std::vector<std::pair<story::walk_point, T>>> rows_;
};

// The steps of the walk, by where they begin, with what each costs the player.
class path_costs final : public story::path_visitor {
  public:
    struct cost {
        long long taps = 0, words = 0;
        std::optional<story::walk_point> to;
    };

    void start(const story::walk_point& at) override { starts.push_back(at); }
    void step(const story::walk_point& from, const story::block& b, int option,
              const story::walk_point* to) override {
        const block_reading r = read_block(b);
        using k = block_reading::kind;
        cost c;
        c.taps = (b.reply ? 0 : 1) + (option >= 0 ? 1 : 0) +
                 (r.what == k::look || r.what == k::name ? 1 : 0);
        c.words = word_count(r.text);
        for (const story::variant& v : r.by_option)
            if (v.option == from.temp_choice)
                c.words = word_count(v.text);
        if (to)
            c.to = *to;
        leaving[from].push_back(c);
    }

    // The fewest and the most of `what` from `at` to the end of the chapter. Walked with a
    // stack of its own, not by recursion: a chapter of any length fits.
    path_range from(const story::walk_point& at, long long cost::*what) {
        auto& memo = what == &cost::taps ? taps_memo_ : words_memo_;
        std::vector<std::pair<story::walk_point, bool>> pending{{at, false}};
        while (!pending.empty()) {
            const story::walk_point here = pending.back().first;
            if (memo.contains(here)) {
                pending.pop_back();
                continue;
            }
            const std::vector<cost>& ways = leaving[here];
            if (!pending.back().second) {
                // First the points it leads to; then, coming back, the point itself.
                pending.back().second = true;
                for (const cost& c : ways)
                    if (c.to && !memo.contains(*c.to))
                        pending.emplace_back(*c.to, false);
                continue;
            }
            pending.pop_back();
            path_range best{-1, 0};
            for (const cost& c : ways) {
                path_range rest{};
                if (c.to)
                    if (const path_range* found = memo.find(*c.to))
                        rest = *found;
                const long long low = c.*what + rest.shortest, high = c.*what + rest.longest;
                best.shortest = best.shortest < 0 ? low : std::min(best.shortest, low);
                best.longest = std::max(best.longest, high);
            }
            best.shortest = std::max(best.shortest, 0LL);
            memo[here] = best;
        }
        return memo[at];
    }

    path_range over_all_starts(long long cost::*what) {
        path_range all{-1, 0};
        for (const story::walk_point& at : starts) {
            const path_range r = from(at, what);
            all.shortest = all.shortest < 0 ? r.shortest : std::min(all.shortest, r.shortest);
            all.longest = std::max(all.longest, r.longest);
        }
        all.shortest = std::max(all.shortest, 0LL);
        return all;
    }

    std::vector<story::walk_point> starts;
    by_point<std::vector<cost>> leaving;

  private:
    by_point<path_range> taps_memo_, words_memo_;
};

void sort_speakers(std::map<std::string, int> counts, chapter_stats& out) {
    out.speakers.assign(counts.begin(), counts.end());
    std::stable_sort(out.speakers.begin(), out.speakers.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
}

} // namespace

chapter_stats stats_of(const story::chapter& c) {
    chapter_stats out;
    out.chapter = c.number;
    out.title = c.title;
    out.file = c.file;
    std::map<std::string, int> speakers;
    auto count = [&](const std::string& who, const std::string& text) {
        if (text.empty())
            return;
        ++out.lines;
        out.words += word_count(text);
        ++speakers[who.empty() ? "story" : who];
    };
    for (const auto* list : {&c.tap, &c.reply})
        for (const story::block& b : *list) {
            const block_reading r = read_block(b);
            count(r.speaker, r.text);
            for (const story::variant& v : r.by_option)
                count(v.speaker ? *v.speaker : r.speaker, v.text);
            out.choices += r.what == block_reading::kind::choice ? 1 : 0;
        }
    sort_speakers(speakers, out);

    path_costs costs;
    story::walk_paths(c, costs);
    out.taps = costs.over_all_starts(&path_costs::cost::taps);
    out.words_read = costs.over_all_starts(&path_costs::cost::words);
    return out;
}

chapter_stats total_of(const std::vector<chapter_stats>& chapters) {
    chapter_stats out;
    std::map<std::string, int> speakers;
    for (const chapter_stats& c : chapters) {
        out.lines += c.lines;
        out.words += c.words;
        out.choices += c.choices;
        for (const auto& [who, n] : c.speakers)
            speakers[who] += n;
        out.taps.shortest += c.taps.shortest;
        out.taps.longest += c.taps.longest;
        out.words_read.shortest += c.words_read.shortest;
        out.words_read.longest += c.words_read.longest;
    }
    sort_speakers(speakers, out);
    return out;
}

double reading_minutes(long long words) {
    return static_cast<double>(words) / words_per_minute;
}

} // namespace tools
