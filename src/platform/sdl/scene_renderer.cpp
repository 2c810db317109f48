#include "platform/sdl/scene_renderer.hpp"

#include "engine/png_check.hpp"
#include "engine/text_layout.hpp"
#include "platform/sdl/font_library.hpp"
#include "platform/sdl/half_size.hpp"
#include "platform/sdl/image_library.hpp"
#include "platform/sdl/picture_lettering.hpp"

#include <algorithm>
#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>

namespace platform {

namespace {

constexpr std::size_t backdrops_kept = 3; // about 6 MB each at twice the logical size
constexpr std::size_t texts_kept = 96;
// In logical units; box_texture() multiplies it by the pixel scale, which makes 3 pixels at a
// scale of 2.
constexpr float outline_width = 1.5f;

Uint8 alpha_of(double opacity) {
    return static_cast<Uint8>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

// How much of the pixel at (x, y) lies inside a rounded rectangle of w x h with corner
// radius r (pixel centres, one pixel of smoothing at the edge).
float inside_rounded(float x, float y, float w, float h, float r) {
    // How far the point lies beyond the middle stretch that ends one radius before each side. For
    // w = 40 and r = 8 that stretch runs from 8 to 32, and x = 38 gives 18 - 12 = 6.
    const float qx = std::max(std::abs(x - w / 2) - (w / 2 - r), 0.0f);
    const float qy = std::max(std::abs(y - h / 2) - (h / 2 - r), 0.0f);
    const float outside = std::sqrt(qx * qx + qy * qy) - r; // < 0 inside the shape
    const float edge =
        std::min(std::max(std::abs(x - w / 2) - w / 2, std::abs(y - h / 2) - h / 2), 0.0f);
    const float distance = outside + edge;
    // A distance of -0.5 or less counts as wholly inside, 0 as half and 0.5 or more as outside.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

int frame_of(const engine::draw_sprite& s, const engine::sprite_info& info);

// A picture file read into a surface, or null with SDL_GetError() saying why (the picture
// library itself missing among the reasons).
SDL_Surface* load_surface(const std::filesystem::path& file) {
    const image_library& img = image_library::get();
    if (!img.loaded()) {
        SDL_SetError("%s", img.problem.c_str());
        return nullptr;
    }
    // Checked again at every load (a file swapped or reloaded since start among them): a pipe
    // or a header that claims a giant picture never reaches the picture library.
    if (const std::string why = engine::check_png(file, engine::png_depth::layout); !why.empty()) {
        SDL_SetError("%s", why.c_str());
        return nullptr;
    }
    return img.IMG_Load(file.c_str());
}

// The same made into a texture.
SDL_Texture* load_texture(SDL_Renderer* renderer, const std::filesystem::path& file) {
    SDL_Surface* read = load_surface(file);
    if (!read)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, read);
    SDL_FreeSurface(read);
    return texture;
}

} // namespace

scene_renderer::scene_renderer(SDL_Renderer* renderer, const asset_paths& assets,
                               const font_set& fonts, const engine::sprite_catalogue& sprites)
    : renderer_(renderer), assets_(assets), fonts_(fonts), sprites_(sprites) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void scene_renderer::picture_entry::let_go() {
    for (SDL_Texture** t : {&texture, &half})
        if (*t) {
            SDL_DestroyTexture(*t);
            *t = nullptr;
        }
}

scene_renderer::~scene_renderer() {
    for (auto& [key, entry] : pictures_)
        entry.let_go();
    for (auto& [n, tex] : backdrops_)
        if (tex)
            SDL_DestroyTexture(tex);
    for (auto& [key, entry] : texts_)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    for (auto& [key, tex] : boxes_)
        if (tex)
            SDL_DestroyTexture(tex);
}

std::string scene_renderer::waiting_for(const engine::display_list& list) const {
    if (!late_ || late_->empty())
        return {};
    auto missing = [&](const std::filesystem::path& file) {
        const engine::late_file* f = late_->find(file);
        return f && f->now != engine::late_file::state::here ? f->path : std::string();
    };
    for (const engine::draw_command& c : list.commands()) {
        std::string file;
        if (const auto* b = std::get_if<engine::draw_backdrop>(&c))
            file = missing(assets_.backdrop(b->number));
        else if (const auto* s = std::get_if<engine::draw_sprite>(&c)) {
            if (const engine::sprite_info* info = sprites_.find(s->sprite);
                info && info->frames > 0)
                file = missing(assets_.sprite(info->source, frame_of(*s, *info)));
            if (file.empty() && !s->words.empty() && fonts_.empty())
                for (const engine::late_file* f : late_->in_folder("fonts"))
                    if (f->now != engine::late_file::state::here) {
                        file = f->path;
                        break;
                    }
        } else if (std::holds_alternative<engine::draw_text>(c) && fonts_.empty())
            for (const engine::late_file* f : late_->in_folder("fonts"))
                if (f->now != engine::late_file::state::here) {
                    file = f->path;
                    break;
                }
        if (!file.empty())
            return file;
    }
    return {};
}

void scene_renderer::render(const engine::display_list& list) {
    for (const auto& command : list.commands())
        std::visit([this](const auto& c) { draw(c); }, command);
}

void scene_renderer::render(const engine::draw_command& command) {
    std::visit([this](const auto& c) { draw(c); }, command);
}

scene_renderer::extent scene_renderer::extent_of(const engine::draw_command& command) {
    return std::visit([this](const auto& c) { return extent_of_command(c); }, command);
}

namespace {
SDL_FRect area_of(const engine::rect& r) {
    return {static_cast<float>(r.x1), static_cast<float>(r.y1), static_cast<float>(r.x2 - r.x1),
            static_cast<float>(r.y2 - r.y1)};
}
} // namespace

scene_renderer::extent scene_renderer::extent_of_command(const engine::draw_clear&) {
    // SDL_RenderClear() ignores the viewport and fills the whole target, so no rectangle is worked
    // out.
    return {true, {}};
}

scene_renderer::extent scene_renderer::extent_of_command(const engine::draw_backdrop& b) {
    return {false, area_of(b.area)};
}

scene_renderer::extent scene_renderer::extent_of_command(const engine::draw_sprite& s) {
    const engine::sprite_info* info = sprites_.find(s.sprite);
    // The same cases in which draw() paints nothing for a sprite.
    if (!info || info->frames <= 0)
        return {};
    return {false, sprite_area(s, *info)};
}

scene_renderer::extent scene_renderer::extent_of_command(const engine::draw_round_rect& r) {
    return {false, area_of(r.area)};
}

scene_renderer::extent scene_renderer::extent_of_command(const engine::draw_text& t) {
    if (t.text.empty())
        return {};
    const text_entry* entry = text_texture(t);
    if (!entry || !entry->texture)
        return {};
    const engine::vec2 at = text_corner(t, *entry);
    const double scale = fonts_.pixel_scale();
    return {false,
            {static_cast<float>(at.x), static_cast<float>(at.y),
             static_cast<float>(entry->w / scale), static_cast<float>(entry->h / scale)}};
}

engine::vec2 scene_renderer::text_corner(const engine::draw_text& t,
                                         const text_entry& entry) const {
    if (!t.centred)
        return t.at;
    const double scale = fonts_.pixel_scale();
    return {t.at.x - entry.w / scale / 2, t.at.y - entry.h / scale / 2};
}

// The origin is the point of the picture that lands on s.at, and it scales with the picture. For x
// = 100, origin 16, width 64 and scale -0.5, the left edge is 100 - 8 = 92 and the width 32. A
// negative scale leaves the rectangle as it is; draw() mirrors the picture inside it.
SDL_FRect scene_renderer::sprite_area(const engine::draw_sprite& s,
                                      const engine::sprite_info& info) const {
    return {static_cast<float>(s.at.x - info.origin.x * std::abs(s.scale.x)),
            static_cast<float>(s.at.y - info.origin.y * std::abs(s.scale.y)),
            static_cast<float>(info.width * std::abs(s.scale.x)),
            static_cast<float>(info.height * std::abs(s.scale.y))};
}

std::vector<std::string> scene_renderer::take_problems() {
    std::vector<std::string> out;
    // Hands each message over once. reported_ is left alone, so the same problem does not come
    // back at the next frame.
    out.swap(problems_);
    return out;
}

void scene_renderer::forget_pictures() {
    for (auto& [key, entry] : pictures_)
        entry.let_go();
    pictures_.clear();
    for (auto& [n, tex] : backdrops_)
        if (tex)
            SDL_DestroyTexture(tex);
    backdrops_.clear();
    reported_.clear(); // a picture mended or broken again is told of again
}

void scene_renderer::problem(const std::string& message) {
    // insert() tells whether the message is new, so a failure met at every frame is noted once.
    if (reported_.insert(message).second)
        problems_.push_back(message);
}

void scene_renderer::draw(const engine::draw_clear& c) {
    SDL_SetRenderDrawColor(renderer_, c.fill.r, c.fill.g, c.fill.b, 255);
    SDL_RenderClear(renderer_);
}

SDL_Texture* scene_renderer::picture(const std::string& key, const std::string& sprite,
                                     const std::filesystem::path& file, SDL_FPoint drawn) {
    const auto [it, added] = pictures_.try_emplace(key);
    picture_entry& e = it->second;
    if (added)
        e.sprite = sprite;
    // The picture itself draws any size: once it is made (a picture that grows from small,
    // or pulses across half its size) the half-size copy is not made again, nor kept.
    auto wants_half = [&] { return !e.texture && drawn.x * 2 <= e.w && drawn.y * 2 <= e.h; };
    if (e.unreadable)
        return nullptr;
    if (SDL_Texture* made = wants_half() ? e.half : e.texture)
        return made;
    SDL_Surface* read = load_surface(file);
    if (!read) {
        problem(file.string() + ": cannot load the picture (" + SDL_GetError() + ")");
        e.unreadable = true;
        return nullptr;
    }
    e.w = read->w;
    e.h = read->h;
    const bool half = wants_half();
    // A picture without alpha, or no memory for the halving: drawn from the whole picture.
    if (SDL_Surface* halved = half ? half_size(read) : nullptr) {
        SDL_FreeSurface(read);
        read = halved;
    }
    // Kept in the order of colours the software renderer blends and scales in: a picture in
    // another (a PNG's RGBA) is otherwise converted whole at every scaled draw, and blended
    // a pixel at a time.
    if (read->format->format != SDL_PIXELFORMAT_ARGB8888 && read->format->Amask != 0)
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0)) {
            SDL_FreeSurface(read);
            read = argb;
        }
    SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, read);
    SDL_FreeSurface(read);
    if (!made) {
        problem(file.string() + ": cannot load the picture (" + SDL_GetError() + ")");
        e.unreadable = true;
        return nullptr;
    }
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    if (half) {
        e.half = made;
    } else {
        e.texture = made;
        if (e.half)
            SDL_DestroyTexture(e.half);
        e.half = nullptr;
    }
    return made;
}

void scene_renderer::letter(SDL_Surface* canvas, const engine::picture_words& w, double density) {
    // The runs stand side by side, each as wide as its last layer (its face) draws it.
    std::vector<double> widths;
    double line = 0;
    for (const engine::word_run& r : w.runs) {
        const std::string& face = r.layers.empty() ? std::string() : r.layers.back().font;
        widths.push_back(fonts_.width(face, r.text));
        line += widths.back();
    }
    const double turn = w.turn * M_PI / 180;
    // The line's middle, and where each run begins along the line from it.
    const double middle_x = w.from_left ? w.middle.x + line / 2 : w.middle.x;
    double from = -line / 2;
    for (std::size_t i = 0; i < w.runs.size(); ++i) {
        const engine::word_run& r = w.runs[i];
        const double along = from + widths[i] / 2; // the run's middle, along the line
        from += widths[i];
        const double run_x = middle_x + along * std::cos(turn),
                     run_y = w.middle.y + along * std::sin(turn);
        for (const engine::word_layer& l : r.layers) {
            TTF_Font* font = fonts_.find(l.font);
            if (!font) {
                problem("no font is named " + l.font);
                continue;
            }
            engine::draw_text t{r.text, l.font, {0, 0}, l.fill, l.fill, 1, 0, 24, true};
            SDL_Surface* letters = text_surface(t, font, engine::logical_width);
            if (letters && l.blur > 0) {
                SDL_Surface* soft = softened(letters, l.blur * density);
                SDL_FreeSurface(letters);
                letters = soft;
            }
            if (letters && w.turn != 0) {
                SDL_Surface* turned_letters = turned(letters, w.turn);
                SDL_FreeSurface(letters);
                letters = turned_letters;
            }
            if (!letters)
                continue;
            // Softened and turned canvases keep the letters' middle at their own.
            const int x = static_cast<int>(
                          std::lround((run_x + l.shift.x) * density - letters->w / 2.0)),
                      y = static_cast<int>(
                          std::lround((run_y + l.shift.y) * density - letters->h / 2.0));
            if (!l.gradient.empty())
                tint_down(letters, y, density, l);
            lay_over(canvas, letters, x, y, l.opacity);
            SDL_FreeSurface(letters);
        }
    }
}

SDL_Texture* scene_renderer::lettered_picture(const std::string& key, const engine::draw_sprite& s,
                                              const engine::sprite_info& info,
                                              const std::filesystem::path& file) {
    // Kept with the words it was lettered with; other words (another language) letter it
    // again in their place.
    auto it = pictures_.find(key);
    if (it != pictures_.end()) {
        if (it->second.words == s.words)
            return it->second.texture;
        it->second.let_go();
        pictures_.erase(it);
    }
    SDL_Surface* read = load_surface(file);
    if (!read)
        problem(file.string() + ": cannot load the picture (" + SDL_GetError() + ")");
    SDL_Surface* canvas =
        read ? SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (read)
        SDL_FreeSurface(read);
    SDL_Texture* tex = nullptr;
    if (canvas) {
        // The words are drawn at the fonts' density, and the game's pictures are made at it
        // too (twice their logical size), so a word's pixels land on the picture's one for one.
        const double density = info.width > 0 ? canvas->w / info.width : fonts_.pixel_scale();
        for (const engine::picture_words& w : s.words)
            letter(canvas, w, density);
        tex = SDL_CreateTextureFromSurface(renderer_, canvas);
        SDL_FreeSurface(canvas);
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
    }
    picture_entry& e = pictures_[key];
    e.texture = tex;
    e.sprite = s.sprite;
    e.words = s.words;
    return tex;
}

namespace {

std::string picture_key(const engine::sprite_info& info, int sub) {
    return info.source + "_" + std::to_string(sub);
}

// A frame with words lettered into it is kept apart from the same frame drawn bare.
std::string picture_key(const engine::sprite_info& info, int sub,
                        const std::vector<engine::picture_words>& words) {
    return words.empty() ? picture_key(info, sub) : picture_key(info, sub) + " lettered";
}

int frame_of(const engine::draw_sprite& s, const engine::sprite_info& info) {
    return ((s.sub_image % info.frames) + info.frames) % info.frames;
}

} // namespace

void scene_renderer::release_pictures_not_in(const engine::display_list& shown, bool new_screen) {
    std::set<std::string> drawn, sprites_drawn;
    for (const engine::draw_command& c : shown.commands())
        if (const auto* s = std::get_if<engine::draw_sprite>(&c))
            if (const engine::sprite_info* info = sprites_.find(s->sprite);
                info && info->frames > 0) {
                drawn.insert(picture_key(*info, frame_of(*s, *info), s->words));
                sprites_drawn.insert(s->sprite);
            }
    if (new_screen)
        for (auto it = backdrops_.begin(); it != backdrops_.end();) {
            const bool wanted =
                std::any_of(shown.commands().begin(), shown.commands().end(), [&](const auto& c) {
                    const auto* b = std::get_if<engine::draw_backdrop>(&c);
                    return b && b->number == it->first;
                });
            if (wanted) {
                ++it;
                continue;
            }
            if (it->second)
                SDL_DestroyTexture(it->second);
            it = backdrops_.erase(it);
        }
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        const bool release =
            !drawn.count(it->first) && (new_screen || sprites_drawn.count(it->second.sprite) != 0);
        if (!release) {
            ++it;
            continue;
        }
        it->second.let_go();
        it = pictures_.erase(it);
    }
#ifdef __GLIBC__
    // What a screen let go (megabytes of pixels) goes back to the system before the next
    // screen's pictures are read, so the logo leaves nothing taken behind it. The C library
    // is otherwise left to keep blocks of a picture's size in its heap: the software
    // renderer makes and frees one for each scaled picture it draws, sixty times a second
    // while the title pulses, and handing those to the system each time cost a third of the
    // title's time in page faults.
    if (new_screen)
        malloc_trim(0);
#endif
}

SDL_Texture* scene_renderer::backdrop_texture(int number) {
    for (auto it = backdrops_.begin(); it != backdrops_.end(); ++it)
        if (it->first == number) {
            // The front is the backdrop used last. splice() moves the node without copying it, so
            // `it` stays valid for the next line.
            backdrops_.splice(backdrops_.begin(), backdrops_, it);
            return it->second;
        }
    const auto file = assets_.backdrop(number);
    SDL_Texture* tex = load_texture(renderer_, file);
    if (!tex)
        problem(file.string() + ": cannot load backdrop " + std::to_string(number) + " (" +
                IMG_GetError() + ")");
    else
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    backdrops_.emplace_front(number, tex);
    // The fourth backdrop pushes out the one at the back. A failed one takes a place as well,
    // though it has no texture to destroy. The new one is at the front, so `tex` is not the one
    // dropped.
    if (backdrops_.size() > backdrops_kept) {
        if (backdrops_.back().second)
            SDL_DestroyTexture(backdrops_.back().second);
        backdrops_.pop_back();
    }
    return tex;
}

void scene_renderer::draw(const engine::draw_backdrop& b) {
    if (SDL_Texture* tex = backdrop_texture(b.number)) {
        const SDL_FRect dst{static_cast<float>(b.area.x1), static_cast<float>(b.area.y1),
                            static_cast<float>(b.area.x2 - b.area.x1),
                            static_cast<float>(b.area.y2 - b.area.y1)};
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
    }
}

void scene_renderer::draw(const engine::draw_sprite& s) {
    const engine::sprite_info* info = sprites_.find(s.sprite);
    if (!info) {
        problem("no picture is named " + s.sprite);
        return;
    }
    if (info->frames <= 0)
        return;
    const int sub = frame_of(s, *info);
    const SDL_FRect dst = sprite_area(s, *info);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Texture* tex = s.words.empty()
                           ? picture(picture_key(*info, sub), s.sprite,
                                     assets_.sprite(info->source, sub), {dst.w * sx, dst.h * sy})
                           : lettered_picture(picture_key(*info, sub, s.words), s, *info,
                                              assets_.sprite(info->source, sub));
    if (!tex)
        return;
    SDL_SetTextureAlphaMod(tex, alpha_of(s.opacity));
    const int flip =
        (s.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// A rounded box is drawn from a white mask made once for its size and then tinted: the
// same smooth edges and one even blend on every renderer, with no seams between triangles.
SDL_Texture* scene_renderer::box_texture(const engine::draw_round_rect& r) {
    const double scale = fonts_.pixel_scale();
    // At least one pixel, so a flat or empty area still gives a surface that can be made.
    const int w = std::max(1, static_cast<int>(std::lround((r.area.x2 - r.area.x1) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround((r.area.y2 - r.area.y1) * scale)));
    const int radius = static_cast<int>(std::lround(r.radius * scale));
    // Colour and opacity are not in the key: draw() sets them on the texture, so boxes of one size
    // share a mask whatever their colours.
    const auto key = std::make_tuple(w, h, radius, r.filled);
    if (auto it = boxes_.find(key); it != boxes_.end())
        return it->second;
    SDL_Surface* mask = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* tex = nullptr;
    if (mask) {
        SDL_LockSurface(mask);
        auto* px = static_cast<Uint32*>(mask->pixels);
        const float fw = static_cast<float>(w), fh = static_cast<float>(h),
                    fr = static_cast<float>(radius);
        const float band = static_cast<float>(outline_width * scale);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                float a = inside_rounded(cx, cy, fw, fh, fr);
                // An outline is the full shape less the same shape moved in by `band` on each
                // side. A box of 40 x 20 with a band of 3 loses an inner one of 34 x 14 that
                // starts at (3, 3).
                if (!r.filled)
                    a -= inside_rounded(cx - band, cy - band, fw - 2 * band, fh - 2 * band,
                                        std::max(0.0f, fr - band));
                const Uint32 alpha =
                    static_cast<Uint32>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
                // The pitch is in bytes, four to a pixel. White times the colour set in draw() is
                // that colour exactly, so the mask varies only in its alpha.
                px[y * (mask->pitch / 4) + x] = (alpha << 24) | 0xFFFFFF;
            }
        SDL_UnlockSurface(mask);
        tex = SDL_CreateTextureFromSurface(renderer_, mask);
        if (tex) {
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
        SDL_FreeSurface(mask);
    }
    // A mask that could not be made is stored as null and not tried again.
    boxes_[key] = tex;
    return tex;
}

void scene_renderer::draw(const engine::draw_round_rect& r) {
    SDL_Texture* tex = box_texture(r);
    if (!tex)
        return;
    SDL_SetTextureColorMod(tex, r.fill.r, r.fill.g, r.fill.b);
    SDL_SetTextureAlphaMod(tex, alpha_of(r.opacity));
    const SDL_FRect dst{static_cast<float>(r.area.x1), static_cast<float>(r.area.y1),
                        static_cast<float>(r.area.x2 - r.area.x1),
                        static_cast<float>(r.area.y2 - r.area.y1)};
    SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
}

namespace {

// A line drawn a letter at a time, `spacing` pixels between each letter and the next. Each
// letter ends where the line drawn whole would end it (its kerning kept), moved on by the
// spacing of the letters before it.
SDL_Surface* spaced_line(TTF_Font* font, const std::string& line, int spacing) {
    const font_library& ttf = font_library::get();
    struct placed {
        SDL_Surface* surface;
        int x;
    };
    std::vector<placed> letters;
    int width = 1, height = 1;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t end = at + 1;
        while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            ++end;
        // The letter ends where the whole line drawn so far ends.
        int through = 0, h = 0;
        ttf.TTF_SizeUTF8(font, line.substr(0, end).c_str(), &through, &h);
        const std::string letter = line.substr(at, end - at);
        SDL_Surface* s = ttf.TTF_RenderUTF8_Blended(font, letter.c_str(), {255, 255, 255, 255});
        const int x = (s ? through - s->w : 0) + spacing * static_cast<int>(letters.size());
        at = end;
        if (!s)
            continue;
        width = std::max(width, x + s->w);
        height = std::max(height, s->h);
        letters.push_back({s, x});
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out)
        SDL_FillRect(out, nullptr, 0);
    for (const placed& p : letters) {
        if (out) {
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{p.x, 0, p.surface->w, p.surface->h};
            SDL_BlitSurface(p.surface, nullptr, out, &dst);
        }
        SDL_FreeSurface(p.surface);
    }
    return out;
}

} // namespace

SDL_Surface* scene_renderer::text_surface(const engine::draw_text& t, TTF_Font* font,
                                          double clip_width) const {
    const double scale = fonts_.pixel_scale();
    const std::size_t max_lines = static_cast<std::size_t>(std::max(
        1.0, std::ceil((engine::logical_height - t.at.y) / std::max(1.0, t.line_height)) + 1));
    auto lines = engine::layout_lines(
        t.text, t.wrap, [&](std::string_view s) { return fonts_.width(t.font, s); }, max_lines);

    const int line_px = static_cast<int>(std::lround(t.line_height * scale));
    const int spacing = static_cast<int>(std::lround(fonts_.spacing(t.font) * scale));
    const font_library& ttf = font_library::get(); // there, as the font came through it
    const int font_px = ttf.TTF_FontHeight(font);
    const int max_px = static_cast<int>(clip_width * scale);
    std::vector<SDL_Surface*> rendered;
    int width = 1;
    for (auto& line : lines) {
        int extent = 0, count = 0;
        if (!line.empty() &&
            ttf.TTF_MeasureUTF8(font, line.c_str(), max_px, &extent, &count) == 0) {
            // `count` is in characters; cut the UTF-8 text after that many.
            std::size_t bytes = 0;
            for (int k = 0; k <= count && bytes < line.size(); ++k) {
                ++bytes;
                while (bytes < line.size() &&
                       (static_cast<unsigned char>(line[bytes]) & 0xC0) == 0x80)
                    ++bytes;
            }
            line.resize(std::min(line.size(), bytes));
        }
        SDL_Surface* s = line.empty()  ? nullptr
                         : spacing > 0 ? spaced_line(font, line, spacing)
                                       : ttf.TTF_RenderUTF8_Blended(font, line.c_str(),
                                                                    SDL_Color{255, 255, 255, 255});
        if (s)
            width = std::max(width, std::min(s->w, max_px + 8));
        rendered.push_back(s);
    }
    // A line drawn as an outline stands taller than the font's height, by the outline above and
    // below: the canvas holds all of it.
    int height = std::max(1, static_cast<int>(rendered.size() - 1) * line_px + font_px);
    for (std::size_t i = 0; i < rendered.size(); ++i)
        if (rendered[i])
            height = std::max(height, static_cast<int>(i) * line_px + rendered[i]->h);
    SDL_Surface* canvas =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas) {
        SDL_FillRect(canvas, nullptr, 0);
        for (std::size_t i = 0; i < rendered.size(); ++i) {
            if (!rendered[i])
                continue;
            SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_BLEND);
            SDL_Rect dst{0, static_cast<int>(i) * line_px, rendered[i]->w, rendered[i]->h};
            SDL_BlitSurface(rendered[i], nullptr, canvas, &dst);
        }
        // The four-corner blend, baked once: `first` at top-left and bottom-right,
        // `second` at top-right and bottom-left.
        SDL_LockSurface(canvas);
        auto* px = static_cast<Uint32*>(canvas->pixels);
        const int pitch = canvas->pitch / 4;
        for (int y = 0; y < height; ++y) {
            const double v = height > 1 ? static_cast<double>(y) / (height - 1) : 0;
            for (int x = 0; x < width; ++x) {
                const double u = width > 1 ? static_cast<double>(x) / (width - 1) : 0;
                const double w_first = (1 - u) * (1 - v) + u * v;
                const Uint32 p = px[y * pitch + x];
                const Uint32 a = p >> 24;
                if (a == 0)
                    continue;
                auto mix = [&](std::uint8_t f, std::uint8_t s) {
                    return static_cast<Uint32>(std::lround(f * w_first + s * (1 - w_first)));
                };
                px[y * pitch + x] = (a << 24) | (mix(t.first.r, t.second.r) << 16) |
                                    (mix(t.first.g, t.second.g) << 8) | mix(t.first.b, t.second.b);
            }
        }
        SDL_UnlockSurface(canvas);
    }
    for (SDL_Surface* s : rendered)
        if (s)
            SDL_FreeSurface(s);
    return canvas;
}

scene_renderer::text_entry* scene_renderer::text_texture(const engine::draw_text& t) {
    // Only what can show matters: lines past the bottom of the screen and the part of an
    // unwrapped line beyond its right edge are never made, however long the text.
    const double clip_width =
        t.centred ? engine::logical_width : std::max(1.0, engine::logical_width - t.at.x + 2);
    text_key key{t.text, t.font, t.first, t.second, t.wrap, t.line_height, clip_width};
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        text_order_.remove(key);
        text_order_.push_front(key);
        return &it->second;
    }
    TTF_Font* font = fonts_.find(t.font);
    if (!font) {
        problem("no font is named " + (t.font.empty() ? std::string("(none selected)") : t.font));
        return nullptr;
    }
    text_entry entry;
    if (SDL_Surface* canvas = text_surface(t, font, clip_width)) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
        if (entry.texture) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
        entry.w = canvas->w;
        entry.h = canvas->h;
        SDL_FreeSurface(canvas);
    }

    texts_[key] = entry;
    text_order_.push_front(key);
    if (text_order_.size() > texts_kept) {
        auto old = texts_.find(text_order_.back());
        if (old != texts_.end()) {
            if (old->second.texture)
                SDL_DestroyTexture(old->second.texture);
            texts_.erase(old);
        }
        text_order_.pop_back();
    }
    return &texts_[key];
}

void scene_renderer::draw(const engine::draw_text& t) {
    if (t.text.empty())
        return;
    text_entry* entry = text_texture(t);
    if (!entry || !entry->texture)
        return;
    SDL_SetTextureAlphaMod(entry->texture, alpha_of(t.opacity));
    const double scale = fonts_.pixel_scale();
    const engine::vec2 at = text_corner(t, *entry);
    const SDL_FRect dst{static_cast<float>(at.x), static_cast<float>(at.y),
                        static_cast<float>(entry->w / scale), static_cast<float>(entry->h / scale)};
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &dst);
}

} // namespace platform
