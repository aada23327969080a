#pragma once
// The expected shape of each range of the question bank, as data. A content
// change adds or corrects rows here; the checks in tst_bank_shape stay.

#include <map>
#include <string_view>
#include <vector>

struct question_shape {
    int question;
    std::u16string_view type;
    int answers;
    int flags;
    std::vector<int> flagged = {}; // exact answer numbers with flag 1, where fixed
};

struct special_char {
    int question;
    std::string_view member; // "question", "answer2", "explanation", "clue", ...
    char16_t ch;
};

struct range_shape {
    const char *name;
    int first;
    int last;
    int singles, multis, fills;
    int answers, flags, clues, diagrams, multi_line_explanations, empty_explanations;
    std::map<int, int> answer_histogram;              // answers -> number of questions
    std::map<int, std::vector<int>> questions_with;   // answers -> the exact questions, where fixed
    std::vector<question_shape> details;              // every multi-answer and fill-in question, and exceptions
    std::vector<int> clue_questions;
    std::vector<int> diagram_questions;
    std::map<int, int> explanation_lines;             // question -> lines, multi-line ones only
    std::vector<int> empty_explanation_questions;
    std::vector<std::vector<int>> shared_explanations;
    int distinct_explanations;                        // non-empty ones
    std::vector<special_char> specials;
    int max_question, max_answer, max_explanation, max_clue;
    int min_question = 0, min_answer = 0, min_explanation = 0;
    std::vector<int> repeated_answer_questions = {};  // may hold one answer text twice
};

const std::vector<range_shape> &bank_ranges();

struct bank_totals {
    int singles, multis, fills, answers, flags, clues, diagrams, multi_line_explanations,
        empty_explanations;
};
inline constexpr bank_totals whole_bank{153, 29, 22, 885, 318, 46, 2, 20, 2};

// With answer shuffling off, the answers stand in the bank's own order, so the
// right answers are spread over the positions. Among the single-answer
// questions with one flag and the same number of answers, each position holds
// the right answer between these multiples of its fair share (questions / answers).
inline constexpr double least_share = 0.5;
inline constexpr double most_share = 1.5;
// Multi-answer questions whose flagged answers are exactly the first ones, not
// counting those whose flags are fixed by number or that flag every answer.
inline constexpr int most_leading_multis = 3;
