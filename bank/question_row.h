#pragma once
// The bank's content format.
//
// Every range of the bank is a constant table of question_row, one row per
// question, walked in ascending order by fill_question(). Writing content is
// editing these tables, not code:
//
//   {
//       .question = u"Which command ...?",
//       .explanation = {u"First line of the explanation.",
//                       u"Second line."},          // one line per source line
//       .clue = u"",                               // empty: no clue
//       .question_type = single_answer,
//       .answers = {{
//           {1, u"the right answer"},
//           {0, u"a distractor"},
//       }},
//       .diagram = u"",                            // or u"77.gif"
//   },
//
// Texts are UTF-16 literals kept in static storage. A single-line text is
// handed to QString without a copy (QString::fromRawData), so the fill makes
// no heap allocation for it; only a multi-line explanation is joined, with
// CR LF between neighbouring lines, when it is assigned.
//
// Footnotes and exhibit files are empty throughout the bank, and a question
// names at most its first diagram file, so the row carries neither.

#include <array>
#include <cstdint>
#include <string_view>

struct quest_record;

namespace bank {

using text = std::u16string_view;

// Longest explanation of the bank has eleven lines.
inline constexpr int max_explanation_lines = 11;
using explanation_lines = std::array<text, max_explanation_lines>;

inline constexpr text single_answer = u"single_answer";
inline constexpr text multi_answer = u"multi_answer";
inline constexpr text fill_in_the_blank = u"fill_in_the_blank";

struct answer_row {
    std::int16_t correct = 0; // 1: belongs to the right answer (every accepted fill-in form is 1)
    text answer;              // empty: no answer in this slot
};

struct question_row {
    text question;
    explanation_lines explanation{}; // lines up to the first empty one; none: empty explanation
    text clue;
    text question_type;
    std::array<answer_row, 6> answers{};
    text diagram; // diagram_file(1)
};

// Writes one question into a record: every member the bank owns, in the
// bank's fixed order (question, explanation, clue, type, footnote, the six
// flag/answer pairs, the three diagram/exhibit pairs).
void fill_question(quest_record &target, const question_row &row);

} // namespace bank

#include <span>

namespace bank {

// Fills quest_table(first), quest_table(first + 1), ... from the rows, in order.
void fill_range(int first, std::span<const question_row> rows);

} // namespace bank
