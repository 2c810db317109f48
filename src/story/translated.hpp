// A chapter told in another language: the same frames, gates and steps, with every text the
// player reads taken from the language's catalogue by its id (a text it lacks stays as the
// chapter file writes it). The writers' tools check and count a translation through this;
// the game itself looks each text up as it shows it.
#pragma once

#include "engine/catalogue.hpp"
#include "story/chapter_model.hpp"

namespace story {

chapter translated(const chapter& c, const engine::catalogue& words);

} // namespace story
