#include "platform/sdl/partial_redraw.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int margin_px = 3; // linear filtering reaches a pixel past an edge; rounding one more

SDL_Rect joined(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
    if (!a)
        return b;
    SDL_Rect out;
    SDL_UnionRect(&*a, &b, &out);
    return out;
}

// More than half the target's pixels: as dear to redraw as the whole.
bool covers_most_of(const SDL_Rect& area, const SDL_Surface* target) {
    return 2LL * area.w * area.h > 1LL * target->w * target->h;
}

} // namespace

partial_redraw::partial_redraw(scene_renderer& scene, SDL_Renderer* renderer)
    : scene_(scene), renderer_(renderer) {}

partial_redraw::~partial_redraw() {
    if (cache_)
        SDL_FreeSurface(cache_);
}

std::optional<SDL_Rect> partial_redraw::pixels_of(const engine::draw_command& command,
                                                  SDL_Surface* target) {
    const SDL_Rect whole{0, 0, target->w, target->h};
    const scene_renderer::extent e = scene_.extent_of(command);
    if (e.everything)
        return whole;
    if (e.area.w <= 0 || e.area.h <= 0)
        return std::nullopt;
    // SDL keeps the letterboxing viewport in logical units, scaled with the rest.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    // Edges round outwards so that partly covered pixels count. At a scale of 2 with no viewport
    // offset, an area from 10.3 to 20.3 gives 20 and 41, and the margin makes that 17 to 44.
    const int x1 = static_cast<int>(std::floor((static_cast<float>(view.x) + e.area.x) * sx));
    const int y1 = static_cast<int>(std::floor((static_cast<float>(view.y) + e.area.y) * sy));
    const int x2 =
        static_cast<int>(std::ceil((static_cast<float>(view.x) + e.area.x + e.area.w) * sx));
    const int y2 =
        static_cast<int>(std::ceil((static_cast<float>(view.y) + e.area.y + e.area.h) * sy));
    const SDL_Rect wide{x1 - margin_px, y1 - margin_px, x2 - x1 + 2 * margin_px,
                        y2 - y1 + 2 * margin_px};
    SDL_Rect on_target;
    if (!SDL_IntersectRect(&wide, &whole, &on_target))
        return std::nullopt;
    return on_target;
}

bool partial_redraw::keep_copy(SDL_Surface* target) {
    // A copy of another size or pixel format is dropped, so the blits in both directions stay one
    // to one and need no conversion.
    if (cache_ && (cache_->w != target->w || cache_->h != target->h ||
                   cache_->format->format != target->format->format)) {
        SDL_FreeSurface(cache_);
        cache_ = nullptr;
    }
    if (!cache_)
        cache_ = SDL_CreateRGBSurfaceWithFormat(
            0, target->w, target->h, target->format->BitsPerPixel, target->format->format);
    if (!cache_)
        return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(target, &mode);
    // With blending off the pixels are copied as they are, alpha included, instead of being mixed
    // with the cache's old contents. The target's own mode is put back afterwards.
    SDL_SetSurfaceBlendMode(target, SDL_BLENDMODE_NONE);
    const bool copied = SDL_BlitSurface(target, nullptr, cache_, nullptr) == 0;
    SDL_SetSurfaceBlendMode(target, mode);
    // draw() copies from the cache later, and there too the pixels must replace what is on the
    // target.
    SDL_SetSurfaceBlendMode(cache_, SDL_BLENDMODE_NONE);
    return copied;
}

std::vector<SDL_Rect> partial_redraw::draw_in_full(const engine::display_list& list,
                                                   SDL_Surface* target, std::size_t keep) {
    const auto& commands = list.commands();
    // Stays 0 if no copy is taken, which sends the next differing picture through here again.
    cached_ = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // At this moment the surface holds exactly the first `keep` commands. If `keep` equals the
        // length of the list, the loop ends before it and nothing is cached.
        if (i == keep && keep > 0) {
            // SDL queues its drawing, so the earlier commands must reach the surface before it is
            // copied.
            SDL_RenderFlush(renderer_);
            if (keep_copy(target))
                cached_ = keep;
        }
        scene_.render(commands[i]);
    }
    SDL_RenderFlush(renderer_);
    shown_ = list;
    shown_on_ = target;
    shown_w_ = target->w;
    shown_h_ = target->h;
    return {SDL_Rect{0, 0, target->w, target->h}};
}

std::vector<SDL_Rect> partial_redraw::draw(const engine::display_list& list, SDL_Surface* target) {
    if (!target)
        return {};
    const bool trusted =
        shown_ && shown_on_ == target && shown_w_ == target->w && shown_h_ == target->h;
    if (!trusted)
        return draw_in_full(list, target, 0);
    const auto& now = list.commands();
    const auto& before = shown_->commands();
    std::size_t first = 0;
    while (first < now.size() && first < before.size() && now[first] == before[first])
        ++first;
    if (first == now.size() && first == before.size())
        return {};
    // Below the first difference the picture is the one cached; a change there (a new
    // backdrop, a new line) is drawn in full, keeping what stayed the same this time.
    if (cached_ == 0 || first < cached_)
        return draw_in_full(list, target, first);

    // What changed: the commands that differ from the ones in their place before, where they
    // were and where they are now.
    std::optional<SDL_Rect> changed;
    for (std::size_t i = first; i < std::max(now.size(), before.size()); ++i) {
        const bool both = i < now.size() && i < before.size();
        if (both && now[i] == before[i])
            continue;
        if (i < before.size())
            if (auto r = pixels_of(before[i], target))
                changed = joined(changed, *r);
        if (i < now.size())
            if (auto r = pixels_of(now[i], target))
                changed = joined(changed, *r);
    }
    if (!changed) {
        shown_ = list;
        return {};
    }
    // Every command above the cached ones that touches the rectangle is drawn again whole,
    // so the rectangle grows to take it in, until nothing more joins.
    std::vector<bool> redrawn(now.size(), false);
    for (bool grew = true; grew;) {
        grew = false;
        for (std::size_t i = cached_; i < now.size(); ++i) {
            if (redrawn[i])
                continue;
            const auto r = pixels_of(now[i], target);
            if (!r || !SDL_HasIntersection(&*r, &*changed))
                continue;
            redrawn[i] = true;
            SDL_Rect before_growth = *changed;
            changed = joined(changed, *r);
            grew = grew || !SDL_RectEquals(&before_growth, &*changed);
        }
    }
    // The change lies above commands that stayed the same but are not cached (the backdrop
    // that came with a chapter's first line, under a notification now rising): redrawing
    // them would spread the rectangle over most of the window at every picture, so the
    // cache is made again up to the first change, once, and the pictures after are small.
    if (first > cached_ && covers_most_of(*changed, target))
        return draw_in_full(list, target, first);
    SDL_Rect area = *changed;
    SDL_RenderFlush(renderer_);
    SDL_Rect into = area;
    SDL_BlitSurface(cache_, &area, target, &into);
    for (std::size_t i = cached_; i < now.size(); ++i)
        if (redrawn[i])
            scene_.render(now[i]);
    SDL_RenderFlush(renderer_);
    shown_ = list;
    return {area};
}

} // namespace platform
