#include "platform/sdl/font_set.hpp"
#include "engine/file_read.hpp"

#include "engine/ini_file.hpp"
#include "platform/sdl/font_library.hpp"

#include <cmath>
#include <fstream>

namespace {
// The game's fonts are a few hundred kilobytes; a font file many times larger is not one.
constexpr std::size_t largest_font_bytes = 64u << 20;
} // namespace

namespace platform {

font_set::~font_set() {
    // A font was opened only through the library, so it is there to close it.
    for (auto& [name, font] : fonts_)
        font_library::get().TTF_CloseFont(font);
}

namespace {

struct font_entry {
    std::string name;
    std::filesystem::path file;
    double size = 0;    // logical units
    double outline = 0; // logical units: the font draws its letters' outline this wide
    int hinting = -1;   // TTF_HINTING_...; -1: the library's own
    double spacing = 0; // logical units added between letters
};

// fonts.ini's names for how a font fits its letters to the pixels: "none" draws them as the
// font draws them; anything else leaves it to the library.
int hinting_named(const std::string& name) {
    return name == "none" ? TTF_HINTING_NONE : -1;
}

// The rows of fonts.ini; false (with the problems in `errors`) when it cannot be used.
bool read_table(const std::filesystem::path& dir, std::vector<font_entry>& out,
                std::vector<std::string>& errors) {
    engine::ini_file ini;
    const auto table = dir / "fonts.ini";
    if (!ini.load(table)) {
        errors.push_back(table.string() + ": missing or unreadable");
        return false;
    }
    bool ok = true;
    for (const auto& name : ini.sections()) {
        const std::string file = ini.get(name, "file").value_or("");
        const double size = std::atof(ini.get(name, "size").value_or("0").c_str());
        if (file.empty() || size <= 0) {
            errors.push_back(table.string() + ": [" + name + "] needs a file and a size");
            ok = false;
            continue;
        }
        out.push_back({name, dir / file, size,
                       std::atof(ini.get(name, "outline").value_or("0").c_str()),
                       hinting_named(ini.get(name, "hinting").value_or("")),
                       std::atof(ini.get(name, "spacing").value_or("0").c_str())});
    }
    return ok;
}

} // namespace

bool font_set::load(const std::filesystem::path& dir, double pixel_scale,
                    std::vector<std::string>& errors) {
    scale_ = pixel_scale;
    const font_library& ttf = font_library::get();
    if (!ttf.loaded()) {
        errors.push_back(ttf.problem);
        return false;
    }
    if (!ttf.TTF_WasInit() && ttf.TTF_Init() != 0) {
        errors.push_back(std::string("the font library did not start: ") + TTF_GetError());
        return false;
    }
    std::vector<font_entry> entries;
    bool ok = read_table(dir, entries, errors);
    for (const auto& e : entries) {
        if (const std::string why = engine::regular_file_problem(e.file, largest_font_bytes);
            !why.empty()) {
            errors.push_back(e.file.string() + ": " + why);
            ok = false;
            continue;
        }
        // Opened at a quarter of the usual resolution with four times the size, so that a
        // size may be a quarter of a pixel finer than whole pixels: large lettering that
        // stands in for the art's keeps the art's width.
        TTF_Font* font = ttf.TTF_OpenFontDPI(
            e.file.c_str(), static_cast<int>(std::lround(e.size * scale_ * 4)), 18, 18);
        if (!font) {
            errors.push_back(e.file.string() + ": cannot open the font (" + TTF_GetError() + ")");
            ok = false;
            continue;
        }
        if (e.hinting >= 0)
            ttf.TTF_SetFontHinting(font, e.hinting);
        if (e.outline > 0)
            ttf.TTF_SetFontOutline(font, static_cast<int>(std::lround(e.outline * scale_)));
        fonts_[e.name] = font;
        if (e.spacing > 0)
            spacing_[e.name] = e.spacing;
    }
    return ok;
}

bool font_set::verify(const std::filesystem::path& dir, std::vector<std::string>& errors) {
    std::vector<font_entry> entries;
    bool ok = read_table(dir, entries, errors);
    for (const auto& e : entries) {
        // Only a regular file is opened: a pipe in a font's place never holds the game up.
        std::string head, tail;
        std::size_t size = 0;
        const std::string why =
            engine::read_regular_file_ends(e.file, largest_font_bytes, 4, 0, head, tail, size);
        if (!why.empty() && why != "missing") {
            errors.push_back(e.file.string() + ": " + why);
            ok = false;
        } else if (head != std::string("\0\1\0\0", 4) && head != "OTTO" && head != "true") {
            errors.push_back(e.file.string() + ": missing, or not a TrueType or OpenType font");
            ok = false;
        }
    }
    return ok;
}

TTF_Font* font_set::find(const std::string& name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

double font_set::width(const std::string& font, std::string_view text) const {
    TTF_Font* f = find(font);
    if (!f || text.empty())
        return 0;
    int w = 0, h = 0;
    const std::string line(text);
    if (font_library::get().TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0)
        return 0;
    const double between = spacing(font);
    if (between > 0) {
        // Drawn a letter at a time, each the room apart.
        double letters = 0;
        for (const unsigned char c : text)
            letters += (c & 0xC0) != 0x80;
        return (w + std::lround(between * scale_) * (letters - 1)) / scale_;
    }
    return w / scale_;
}

double font_set::spacing(const std::string& font) const {
    const auto it = spacing_.find(font);
    return it == spacing_.end() ? 0 : it->second;
}

std::string font_set::missing_letters(const std::string& font, std::string_view text) const {
    TTF_Font* f = find(font);
    std::string missing;
    if (!f)
        return missing;
    for (std::size_t at = 0; at < text.size();) {
        // One UTF-8 character: its length from its first byte (the checker refuses broken ones).
        const auto first = static_cast<unsigned char>(text[at]);
        const std::size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
        Uint32 code = length == 1 ? first : first & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length && at + i < text.size(); ++i)
            code = (code << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        const std::string_view letter = text.substr(at, length);
        at += length;
        if (code < 0x20 || code == '#' || missing.find(letter) != std::string::npos)
            continue;
        if (!font_library::get().TTF_GlyphIsProvided32(f, code))
            missing += letter;
    }
    return missing;
}

double font_set::line_height(const std::string& font) const {
    TTF_Font* f = find(font);
    return f ? font_library::get().TTF_FontHeight(f) / scale_ : 0;
}

} // namespace platform
