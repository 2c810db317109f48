// The story model's names that the views show, used in this folder without the model's
// namespace: a view draws and drives a runner, it never holds the story itself.
#pragma once

#include "story/now_playing.hpp"
#include "story/presentation.hpp"
#include "story/resume_file.hpp"
#include "story/runner.hpp"

namespace views {

using story::chapter;
using story::now_playing;
using story::presentation;
using story::readable_plate;
using story::resume_keeper;
using story::runner;
using story::stage;

} // namespace views
