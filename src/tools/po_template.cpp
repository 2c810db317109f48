// jadekey --pot OUT.pot [--chapters DIR]: every text a player reads, as a gettext template
// for translators (Poedit, Weblate and msgmerge read it): each line of the chapters with its
// id as the context, who says it and where it stands in the chapter file; then the texts of
// the game's own screens, each with its screen's name as the context.
#include "engine/file_writer.hpp"
#include "engine/ui_texts.hpp"
#include "shell/quick_controls.hpp"
#include "shell/setting_table.hpp"
#include "story/line_ids.hpp"
#include "story/speakers.hpp"
#include "tools/commands.hpp"
#include "tools/writer_chapters.hpp"
#include "views/replay_texts.hpp"

#include <iostream>
#include <map>
#include <sstream>

namespace tools {

namespace {

// A string as a PO file writes it, in double quotes.
std::string po_quoted(std::string_view text) {
    // The result always fits on one line of the template: a newline becomes backslash and n, and a
    // quote or backslash gets a backslash before it. Other bytes pass unchanged, so UTF-8 text
    // stays as it is.
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// Builds the translator's note on who speaks, such as "a reply, narration, second person (frame
// 120)". An option returns early because its label is described by what it is, not by a speaker.
std::string who(const story::written_text& t) {
    using kind = story::written_text::kind;
    const std::string frame = " (frame " + std::to_string(t.frame) + ")";
    if (t.what == kind::option)
        return "an option's label" + frame;
    const std::string speaker = t.speaker == "story"    ? "narration, second person"
                                : t.speaker == "player" ? "the player, first person"
                                                        : t.speaker;
    return (t.what == kind::variant ? "a reply, "
            : t.what == kind::look  ? "the look picker's line, "
                                    : "") +
           speaker + frame;
}

// The texts of the game's own screens, in the order the screens come.
void write_screen_texts(std::ostringstream& pot) {
    // Writes one entry. gettext tells entries apart by context and text together, so the same
    // English word on two screens can be translated in two ways. A text with a plural gets two
    // empty msgstr forms, matching nplurals=2 in the header that write_pot writes.
    auto entry = [&pot](std::string_view screen, std::string_view english, std::string_view note,
                        std::string_view plural = {}) {
        pot << "#. " << note << "\n"
            << "msgctxt " << po_quoted(screen) << "\nmsgid " << po_quoted(english) << "\n";
        if (plural.empty())
            pot << "msgstr \"\"\n\n";
        else
            pot << "msgid_plural " << po_quoted(plural) << "\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n";
    };
    // Speakers with no shown name have nothing to translate and are skipped.
    for (const story::speaker_row& row : story::speaker_table)
        if (!row.shown_name.empty())
            entry(story::speakers_screen, row.shown_name,
                  "a speaker's name, over the dialogue box and in the history");
    for (const shell::quick_control_place& p : shell::quick_row(100))
        entry(shell::quick_controls_screen, p.label,
              "a quick control, in the row under the dialogue box: a small button (short!)");
    for (const shell::setting& s : shell::setting_table())
        entry(engine::texts::settings_screen, s.label,
              "a setting's name, left of its value (about 30 letters at most)");
    for (const engine::ui_text* t : engine::texts::every_text())
        entry(t->screen, t->english, t->note, t->plural);
}

} // namespace

// Collects the whole template in memory and writes it once at the end, so a load problem or a line
// without an id returns 1 before the output file is touched.
int write_pot(const platform::asset_paths& assets, const std::string& dir, const std::string& out) {
    writer_chapters chapters = load_writer_chapters(assets, dir);
    if (!chapters.loaded.problems.empty()) {
        for (const auto& line : engine::text_lines(chapters.loaded.problems))
            std::cerr << line << "\n";
        return 1;
    }
    std::ostringstream pot;
    // The entry with an empty msgid is the gettext header, which tools read for the character set
    // and the plural rule. It has to come before the other entries.
    pot << "# The Jade Key: every text a player reads, the story's and the game's own screens'.\n"
           "# {name} is the player's name and {followers} their follower count, as typed; a #\n"
           "# starts a new text line in the dialogue box. The player is never given a gender.\n"
           "# The screens' texts have their screen as the context; {n} and the other names in\n"
           "# braces are filled in by the game. `jadekey --check --lang LANG` measures them all.\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: The Jade Key\\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n"
           "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    // Lines written, and lines left out because they have no id.
    int lines = 0, missing = 0;
    std::map<std::string, std::string> notes; // a notification's text -> where it first stands
    for (const story::chapter& c : chapters.loaded.chapters) {
        // Titles have no line id, so the chapter number makes the context: chapter 3 gets "title
        // 3". Two chapters with the same title therefore keep separate entries.
        pot << "#. the chapter's title on its title card (leading blanks move it right)\n"
            << "#: " << c.file << ":" << c.title_line << "\n"
            << "msgctxt " << po_quoted("title " + std::to_string(c.number)) << "\n"
            << "msgid " << po_quoted(c.title) << "\nmsgstr \"\"\n\n";
        story::each_written_text(c, [&](const story::written_text& t) {
            // The id is the entry's context, so a line without one cannot be written. It is
            // counted and the loop goes on, which lets the message at the end give the total over
            // all chapters.
            if (t.id->empty()) {
                ++missing;
                return;
            }
            ++lines;
            pot << "#. " << who(t) << "\n#: " << c.file << ":" << t.line << "\n"
                << "msgctxt " << po_quoted(*t.id) << "\nmsgid " << po_quoted(*t.text)
                << "\nmsgstr \"\"\n\n";
        });
        // Notifications carry no id and share one context, so each text may appear only once in
        // the template. try_emplace keeps the first place found and ignores later options with the
        // same text.
        for (const auto* list : {&c.tap})
            for (const story::block& b : *list)
                for (const story::step& s : b.steps)
                    if (const auto* offer = std::get_if<story::steps::offer_choices>(&s))
                        for (const story::option& o : offer->options)
                            if (o.notification)
                                notes.try_emplace(*o.notification,
                                                  c.file + ":" + std::to_string(o.line));
    }
    // The map is sorted by text, so the order of these entries does not depend on where the
    // options stand in the chapters.
    for (const auto& [text, where] : notes)
        pot << "#. a notification that rises when an option is picked\n#: " << where << "\n"
            << "msgctxt \"notification\"\nmsgid " << po_quoted(text) << "\nmsgstr \"\"\n\n";
    // The one the game makes itself, when a posted photo gains followers.
    pot << "#. a notification when a photo gains followers; {gain} is how many (3 to 8)\n"
           "#: src/story/runner.cpp\n"
           "msgctxt \"notification\"\nmsgid \"Gained Followers +{gain}\"\n"
           "msgid_plural \"Gained Followers +{gain}\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n\n";
    // The game's own words about playing chapters again.
    for (const engine::ui_text* t : views::replay_texts::all)
        pot << "#. " << t->note << "\n#: src/views/replay_texts.hpp\n"
            << "msgctxt " << po_quoted(t->screen) << "\nmsgid " << po_quoted(t->english)
            << "\nmsgstr \"\"\n\n";
    write_screen_texts(pot);
    // Checked only after every chapter was walked, and before the write: a template short of some
    // lines is never saved.
    if (missing > 0) {
        std::cerr << "jadekey: " << missing
                  << " lines have no id and are left out; run `jadekey "
                     "--line-ids "
                  << chapters.shown << "` first\n";
        return 1;
    }
    if (!engine::file_writer().write(out, pot.str())) {
        std::cerr << "jadekey: " << out << " cannot be written\n";
        return 1;
    }
    // The notification count covers those written in the chapters; the follower one added above is
    // not in it.
    std::cout << "wrote " << out << ": " << lines << " lines, " << chapters.loaded.chapters.size()
              << " titles, " << notes.size() << " notifications and the screens' texts\n";
    return 0;
}

} // namespace tools
