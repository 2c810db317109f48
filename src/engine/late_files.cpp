/*
 * Keeps the list of data files still to come and moves each entry from coming to here or damaged
 * once its file is in place. read() fills files_ in list order and index_, which maps a path's
 * text to a position in files_. Lookups turn the caller's path into that text with key() and go
 * through find(). arrived() alone changes an entry's state; coming() and damaged() report it.
 */
#include "engine/late_files.hpp"

#include "engine/png_check.hpp"

#include <fstream>
#include <sstream>

namespace engine {

late_files late_files::read(const std::filesystem::path& data_dir,
                            std::vector<diagnostic>& problems) {
    late_files late;
    late.root_ = data_dir;
    const auto list = data_dir / list_name;
    std::error_code ec;
    if (!std::filesystem::exists(list, ec))
        return late;
    std::ifstream in(list);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted too, so a diagnostic names the line an editor shows.
        ++number;
        if (line.empty())
            continue;
        std::istringstream fields(line);
        late_file f;
        // Fields end at white space, so "a b.png 10" fails when "b.png" is read as the size. Any
        // ".." is refused, even within a name such as "a..b.png".
        if (!(fields >> f.path >> f.bytes) || f.path.find("..") != std::string::npos) {
            problems.push_back(error_at(list.string(), number, "not \"PATH BYTES\""));
            continue;
        }
        // Without these two fields both stay 0, which sprite_catalogue::load takes as size not
        // known.
        fields >> f.width >> f.height;
        // Done before the push, while size() is still the new entry's position and f.path has not
        // been moved away. The text is stored as written, so the list must use the normal form
        // that key() gives.
        late.index_[f.path] = late.files_.size();
        late.files_.push_back(std::move(f));
    }
    return late;
}

std::string late_files::key(const std::filesystem::path& file) const {
    // A path under the data folder, or one already inside it.
    const auto inside = file.lexically_normal().lexically_relative(root_.lexically_normal());
    // With root "data", "data/music/a.ogg" becomes "music/a.ogg", while "music/a.ogg" becomes
    // "../music/a.ogg" and is returned as it came. The result is empty when only one of the two
    // paths is absolute.
    if (!inside.empty() && *inside.begin() != "..")
        return inside.generic_string();
    return file.lexically_normal().generic_string();
}

const late_file* late_files::find(const std::filesystem::path& file) const {
    if (files_.empty())
        return nullptr;
    const auto it = index_.find(key(file));
    return it == index_.end() ? nullptr : &files_[it->second];
}

late_file* late_files::find_mutable(const std::filesystem::path& file) {
    return const_cast<late_file*>(find(file));
}

bool late_files::coming(const std::filesystem::path& file) const {
    const late_file* f = find(file);
    return f && f->now == late_file::state::coming;
}

bool late_files::damaged(const std::filesystem::path& file) const {
    const late_file* f = find(file);
    return f && f->now == late_file::state::damaged;
}

namespace {

// The same look the game's start gives the files it has then: the size the list promised,
// a picture's chunks whole, a track that starts as Ogg does.
std::string check_arrived(const std::filesystem::path& file, const late_file& f) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return "not a regular file";
    const auto size = std::filesystem::file_size(file, ec);
    // ec comes first because a failed file_size gives a huge number, not 0.
    if (ec || size != f.bytes)
        return "arrived with " + std::to_string(ec ? 0 : size) + " bytes of " +
               std::to_string(f.bytes) + " (damaged or cut short)";
    const auto ext = file.extension();
    if (ext == ".png")
        return check_png(file, png_depth::chunks);
    if (ext == ".ogg") {
        char magic[4] = {};
        std::ifstream in(file, std::ios::binary);
        if (!in.read(magic, 4) || std::string_view(magic, 4) != "OggS" || size < 4096)
            return "not a whole Ogg Vorbis file (damaged or cut short)";
    }
    return {};
}

} // namespace

std::string late_files::arrived(const std::filesystem::path& file) {
    late_file* f = find_mutable(file);
    if (!f)
        return {};
    // Each entry is checked once; later calls repeat the remembered answer without reading the
    // disk.
    if (f->now != late_file::state::coming)
        return f->problem;
    f->problem = check_arrived(root_ / f->path, *f);
    f->now = f->problem.empty() ? late_file::state::here : late_file::state::damaged;
    return f->problem;
}

std::vector<const late_file*> late_files::in_folder(const std::string& folder) const {
    std::vector<const late_file*> out;
    // Only direct children match: "art" does not give "art/backdrops/x.png". The pointers lead
    // into files_.
    for (const late_file& f : files_)
        if (std::filesystem::path(f.path).parent_path().generic_string() == folder)
            out.push_back(&f);
    return out;
}

} // namespace engine
