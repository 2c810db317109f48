#include "platform/sdl/font_set.hpp"

#include "engine/ini_file.hpp"

#include <cmath>
#include <fstream>

namespace platform {

font_set::~font_set() {
    for (auto& [name, font] : fonts_)
        TTF_CloseFont(font);
}

bool font_set::load(const std::filesystem::path& dir, double pixel_scale,
                    std::vector<std::string>& errors) {
    scale_ = pixel_scale;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        errors.push_back(std::string("the font library did not start: ") + TTF_GetError());
        return false;
    }
    engine::ini_file ini;
    const auto table = dir / "fonts.ini";
    if (!ini.load(table)) {
        errors.push_back(table.string() + ": missing or unreadable");
        return false;
    }
    bool ok = true;
    for (const auto& name : ini.sections()) {
        const std::string file = ini.get(name, "file").value_or("");
        const int size = std::atoi(ini.get(name, "size").value_or("0").c_str());
        const auto path = dir / file;
        if (file.empty() || size <= 0) {
            errors.push_back(table.string() + ": [" + name + "] needs a file and a size");
            ok = false;
            continue;
        }
        TTF_Font* font = TTF_OpenFont(path.c_str(), static_cast<int>(std::lround(size * scale_)));
        if (!font) {
            errors.push_back(path.string() + ": cannot open the font (" + TTF_GetError() + ")");
            ok = false;
            continue;
        }
        fonts_[name] = font;
    }
    return ok;
}

bool font_set::verify(const std::filesystem::path& dir, std::vector<std::string>& errors) {
    engine::ini_file ini;
    const auto table = dir / "fonts.ini";
    if (!ini.load(table)) {
        errors.push_back(table.string() + ": missing or unreadable");
        return false;
    }
    bool ok = true;
    for (const auto& name : ini.sections()) {
        const auto path = dir / ini.get(name, "file").value_or("");
        std::ifstream in(path, std::ios::binary);
        char magic[4] = {};
        const std::string head = in.read(magic, 4) ? std::string(magic, 4) : std::string();
        if (head != std::string("\0\1\0\0", 4) && head != "OTTO" && head != "true") {
            errors.push_back(path.string() + ": missing, or not a TrueType or OpenType font");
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
    if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0)
        return 0;
    return w / scale_;
}

double font_set::line_height(const std::string& font) const {
    TTF_Font* f = find(font);
    return f ? TTF_FontHeight(f) / scale_ : 0;
}

} // namespace platform
