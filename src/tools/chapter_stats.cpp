#include "tools/chapter_stats.hpp"

#include "story/path_walk.hpp"
#include "tools/block_reading.hpp"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tools {

namespace {

// A number for each point of the walk, from 0 in the order they are met, kept by frame: a
// frame has a few points, and the walk meets the frames in order, so finding one is neither
// a search of them all nor a jump about the memory.
class point_numbers {
  public:
    int operator()(const story::walk_point& p) {
        const auto f = static_cast<std::size_t>(std::max(p.frame, 0));
        if (f >= rows_.size())
            rows_.resize(f + 1);
        for (const auto& [at, number] : rows_[f])
            if (at == p)
                return number;
        rows_[f].emplace_back(p, count_);
        return count_++;
    }
    int count() const { return count_; }

  private:
    std::vector<std::vector<std::pair<story::walk_point, int>>> rows_;
    int count_ = 0;
};

// The steps of the walk as a graph of numbered points, with what each step costs the
// player. Kept flat (one array of steps, one of points) so that a long chapter costs its
// length and no more: nothing is allocated per point.
class path_costs final : public story::path_visitor {
  public:
    void start(const story::walk_point& at) override { starts_.push_back(number(at)); }
    void step(const story::walk_point& from, const story::block& b, int option,
              const story::walk_point* to) override {
        const block_words& w = words_of(b);
        edge e;
        e.from = number(from);
        e.taps = w.taps + (option >= 0 ? 1 : 0);
        e.words = w.words;
        for (const auto& [chosen, words] : w.by_option)
            if (chosen == from.temp_choice)
                e.words = words;
        e.to = to ? number(*to) : -1;
        edges_.push_back(e);
    }

    // The fewest and the most taps, and words, from any start to the end of the chapter.
    std::pair<path_range, path_range> over_all_starts() {
        sort_edges();
        std::vector<path_range> taps(numbers_.count(), path_range{-1, 0}),
            words(numbers_.count(), path_range{-1, 0});
        std::vector<char> done(numbers_.count(), 0);
        path_range all_taps{-1, 0}, all_words{-1, 0};
        for (const int at : starts_) {
            settle(at, done, taps, words);
            widen(all_taps, taps[static_cast<std::size_t>(at)]);
            widen(all_words, words[static_cast<std::size_t>(at)]);
        }
        all_taps.shortest = std::max(all_taps.shortest, 0LL);
        all_words.shortest = std::max(all_words.shortest, 0LL);
        return {all_taps, all_words};
    }

  private:
    struct edge {
        int from = 0, to = -1; // -1: the step leaves the chapter
        long long taps = 0, words = 0;
    };
    // What a block costs the player, read once: the walk meets most blocks many times.
    struct block_words {
        long long taps = 0, words = 0;
        std::vector<std::pair<int, long long>> by_option; // the words of each option's line
    };

    int number(const story::walk_point& p) { return numbers_(p); }

    const block_words& words_of(const story::block& b) {
        auto [it, added] = blocks_.try_emplace(&b);
        if (added) {
            const block_reading r = read_block(b);
            using k = block_reading::kind;
            it->second.taps = (b.reply ? 0 : 1) + (r.what == k::look || r.what == k::name ? 1 : 0);
            it->second.words = word_count(r.text);
            for (const story::variant& v : r.by_option)
                it->second.by_option.emplace_back(v.option, word_count(v.text));
        }
        return it->second;
    }

    // The steps grouped by the point they leave, in the order they were told.
    void sort_edges() {
        first_.assign(static_cast<std::size_t>(numbers_.count()) + 1, 0);
        for (const edge& e : edges_)
            ++first_[static_cast<std::size_t>(e.from) + 1];
        for (std::size_t i = 1; i < first_.size(); ++i)
            first_[i] += first_[i - 1];
        std::vector<edge> sorted(edges_.size());
        std::vector<std::size_t> next(first_.begin(), first_.end() - 1);
        for (const edge& e : edges_)
            sorted[next[static_cast<std::size_t>(e.from)]++] = e;
        edges_ = std::move(sorted);
    }

    static void widen(path_range& range, const path_range& more) {
        range.shortest =
            range.shortest < 0 ? more.shortest : std::min(range.shortest, more.shortest);
        range.longest = std::max(range.longest, more.longest);
    }

    // Fills in both ranges for `at` and every point after it, with a stack of its own, not
    // by recursion: a chapter of any length fits. Points after are settled first.
    void settle(int at, std::vector<char>& done, std::vector<path_range>& taps,
                std::vector<path_range>& words) const {
        std::vector<std::pair<int, bool>> pending{{at, false}};
        while (!pending.empty()) {
            const auto here = static_cast<std::size_t>(pending.back().first);
            if (done[here]) {
                pending.pop_back();
                continue;
            }
            if (!pending.back().second) {
                pending.back().second = true;
                for (std::size_t i = first_[here]; i < first_[here + 1]; ++i)
                    if (edges_[i].to >= 0 && !done[static_cast<std::size_t>(edges_[i].to)])
                        pending.emplace_back(edges_[i].to, false);
                continue;
            }
            pending.pop_back();
            path_range t{-1, 0}, w{-1, 0};
            for (std::size_t i = first_[here]; i < first_[here + 1]; ++i) {
                const edge& e = edges_[i];
                path_range rest_t{}, rest_w{};
                if (e.to >= 0 && done[static_cast<std::size_t>(e.to)]) {
                    rest_t = taps[static_cast<std::size_t>(e.to)];
                    rest_w = words[static_cast<std::size_t>(e.to)];
                }
                widen(t, {e.taps + rest_t.shortest, e.taps + rest_t.longest});
                widen(w, {e.words + rest_w.shortest, e.words + rest_w.longest});
            }
            t.shortest = std::max(t.shortest, 0LL);
            w.shortest = std::max(w.shortest, 0LL);
            taps[here] = t;
            words[here] = w;
            done[here] = 1;
        }
    }

    point_numbers numbers_;
    std::vector<int> starts_;
    std::vector<edge> edges_;
    std::vector<std::size_t> first_; // the steps leaving point i: first_[i] to first_[i + 1]
    std::unordered_map<const story::block*, block_words> blocks_;
};

void sort_speakers(std::map<std::string, int> counts, chapter_stats& out) {
    out.speakers.assign(counts.begin(), counts.end());
    // The map hands the speakers over in key order and the sort is stable, so equal counts stay in
    // that order.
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
    std::tie(out.taps, out.words_read) = costs.over_all_starts();
    return out;
}

chapter_stats total_of(const std::vector<chapter_stats>& chapters) {
    chapter_stats out;
    std::map<std::string, int> speakers;
    for (const chapter_stats& c : chapters) {
        out.lines += c.lines;
        out.words += c.words;
        out.choices += c.choices;
        // Counts are merged by name and sorted afresh, as the order over several chapters can
        // differ from that in each one.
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
    // The cast keeps the fraction: 300 words give 1.5 minutes, where whole-number division would
    // give 1.
    return static_cast<double>(words) / words_per_minute;
}

} // namespace tools
