/*
 * Copies a chapter and swaps the texts in the copy, so the chapter passed in keeps its own. The
 * steps of both block lists are visited in place, and a kind without a handler of its own falls to
 * the generic one untouched. A new kind of step that holds text therefore compiles without a
 * handler but stays untranslated.
 */
#include "story/translated.hpp"

#include "engine/every_kind.hpp"

namespace story {

namespace {

void translate(const engine::catalogue& words, const std::string& id, std::string& text) {
    if (!id.empty())
        text = words.translate(id, text);
}

} // namespace

chapter translated(const chapter& c, const engine::catalogue& words) {
    chapter out = c;
    out.title = words.translate("title " + std::to_string(c.number), c.title);
    for (auto* list : {&out.tap, &out.reply})
        for (block& b : *list)
            for (step& s : b.steps)
                std::visit(engine::every_kind{
                               [&](steps::line& st) { translate(words, st.id, st.text); },
                               [&](steps::look_picker& st) { translate(words, st.id, st.text); },
                               [&](steps::variants& st) {
                                   for (variant& v : st.by_option)
                                       translate(words, v.id, v.text);
                               },
                               [&](steps::offer_choices& st) {
                                   for (option& o : st.options) {
                                       translate(words, o.id, o.label);
                                       // Notifications have no id: they share the key
                                       // "notification" and are looked up with their own text.
                                       if (o.notification)
                                           o.notification =
                                               words.translate("notification", *o.notification);
                                   }
                               },
                               [](auto&) {}, // the other steps hold no text
                           },
                           s);
    return out;
}

} // namespace story
