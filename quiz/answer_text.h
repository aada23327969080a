#pragma once
// The text of the answer window: the verdict, the right answer, the question
// with its choices as they were shown, the explanation and the footnote,
// with CR LF line ends.

#include "app/shared_state.h"

#include <array>

// choice_visible[k]: whether choice button k (1..6) is visible; [0] unused.
QString answer_text(qint16 result, const quest_record &quest, const std::array<bool, 7> &choice_visible);
