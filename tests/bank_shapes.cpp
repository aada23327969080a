/*
 * Builds, once, the table of expected shapes for the five contiguous bank ranges, 1-49 through
 * 200-204. Small local helpers turn compact notation into the vectors and maps that range_shape
 * holds. span gives inclusive runs of question numbers, and join glues runs together. fills makes
 * fill-in rows, concat merges detail lists, and lines maps many questions to one line count. The
 * table is built on the first call and reused afterwards.
 */
#include "bank_shapes.h"

#include <numeric>

namespace {

// Short aliases keep the detail rows readable; each is a question type value stored in
// question_shape::type.
constexpr std::u16string_view S = u"single_answer";
constexpr std::u16string_view M = u"multi_answer";
constexpr std::u16string_view F = u"fill_in_the_blank";

// Inclusive run: span(111, 117) holds the seven numbers 111 to 117, and span(5, 4) is empty.
std::vector<int> span(int first, int last)
{
    std::vector<int> v(static_cast<std::size_t>(last - first + 1));
    std::iota(v.begin(), v.end(), first);
    return v;
}

// Parts are appended in the order given, with duplicates kept; join({{104}, span(111, 117), {120,
// 134, 137}}) gives 11 numbers, which matches the 11 two-answer questions in the 100-149
// histogram.
std::vector<int> join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> v;
    for (const auto &p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// A fill-in row counts every accepted answer as flagged, so flags equal answers: {14, 4} becomes
// {14, F, 4, 4}, with no fixed flagged list.
std::vector<question_shape> fills(std::initializer_list<std::pair<int, int>> rows)
{
    std::vector<question_shape> v;
    for (auto [q, n] : rows)
        v.push_back({q, F, n, n});
    return v;
}

// The first list is taken by value, so it can be extended and returned without touching the
// caller's copy.
std::vector<question_shape> concat(std::vector<question_shape> a, const std::vector<question_shape> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Writes n for each listed question on top of the given map, overwriting an entry already there.
// lines(span(111, 117), 7, {{110, 8}, {148, 5}, {149, 5}}) gives ten entries, matching that
// range's multi_line_explanations of 10.
std::map<int, int> lines(const std::vector<int> &questions, int n, std::map<int, int> more = {})
{
    for (int q : questions)
        more[q] = n;
    return more;
}

} // namespace

// The per-range counts add up to whole_bank in bank_shapes.h. Singles are 35 + 40 + 35 + 40 + 3 =
// 153, answers are 216 + 225 + 206 + 218 + 20 = 885, and flags are 81 + 69 + 82 + 77 + 9 = 318. A
// correction to one range therefore also needs the totals changed.
const std::vector<range_shape> &bank_ranges()
{
    // Designated initialisers must follow range_shape's declaration order, and fields with
    // defaults may be left out. Within a range the histogram agrees with the counts. For 1-49, 1 +
    // 2 + 25 + 18 + 3 = 49 questions, equal to 35 + 8 + 6 singles, multis and fills. Its answers
    // come to 2 + 6 + 100 + 90 + 18 = 216.
    static const std::vector<range_shape> ranges = {
        {
            .name = "1-49", .first = 1, .last = 49,
            .singles = 35, .multis = 8, .fills = 6,
            .answers = 216, .flags = 81, .clues = 11, .diagrams = 0,
            .multi_line_explanations = 0, .empty_explanations = 0,
            .answer_histogram = {{2, 1}, {3, 2}, {4, 25}, {5, 18}, {6, 3}},
            .questions_with = {{2, {34}}, {3, {36, 37}}, {6, {7, 15, 38}}},
            .details = concat({{8, M, 4, 2}, {12, M, 5, 3}, {17, M, 5, 4}, {20, M, 5, 3},
                               {22, M, 5, 3}, {33, M, 4, 3}, {38, M, 6, 2}, {44, M, 5, 3},
                               {31, S, 4, 2, {2, 4}}},
                              fills({{14, 4}, {39, 4}, {40, 4}, {41, 4}, {36, 3}, {37, 3}})),
            .clue_questions = {3, 6, 11, 13, 16, 28, 35, 41, 44, 46, 48},
            .diagram_questions = {},
            .explanation_lines = {},
            .empty_explanation_questions = {},
            .shared_explanations = {},
            .distinct_explanations = 49,
            .specials = {{46, "clue", u'\u2019'}},
            .max_question = 140, .max_answer = 40, .max_explanation = 336, .max_clue = 65,
        },
        {
            .name = "50-99", .first = 50, .last = 99,
            .singles = 40, .multis = 9, .fills = 1,
            .answers = 225, .flags = 69, .clues = 15, .diagrams = 1,
            .multi_line_explanations = 5, .empty_explanations = 0,
            .answer_histogram = {{2, 3}, {3, 4}, {4, 17}, {5, 17}, {6, 9}},
            .questions_with = {{2, {53, 72, 76}}, {3, {54, 55, 56, 67}},
                               {6, {69, 71, 79, 81, 87, 88, 89, 92, 96}}},
            .details = {{57, M, 5, 2}, {65, M, 5, 2}, {68, M, 4, 2}, {69, M, 6, 5}, {75, M, 5, 3},
                        {85, M, 5, 3}, {94, M, 5, 2}, {98, M, 4, 2}, {99, M, 4, 2}, {96, F, 6, 6}},
            .clue_questions = {50, 52, 57, 58, 59, 60, 61, 62, 64, 65, 70, 72, 74, 92, 96},
            .diagram_questions = {77},
            .explanation_lines = {{51, 11}, {52, 11}, {53, 10}, {66, 2}, {81, 6}},
            .empty_explanation_questions = {},
            .shared_explanations = {{82, 83}, {90, 91}},
            .distinct_explanations = 48,
            .specials = {{68, "answer2", u'\u2019'}, {72, "clue", u'\u2026'}},
            .max_question = 180, .max_answer = 64, .max_explanation = 461, .max_clue = 118,
        },
        {
            .name = "100-149", .first = 100, .last = 149,
            .singles = 35, .multis = 7, .fills = 8,
            .answers = 206, .flags = 82, .clues = 9, .diagrams = 0,
            .multi_line_explanations = 10, .empty_explanations = 0,
            .answer_histogram = {{2, 11}, {4, 19}, {5, 12}, {6, 8}},
            .questions_with = {{2, join({{104}, span(111, 117), {120, 134, 137}})},
                               {4, join({{100, 101, 105, 106, 119, 121, 125, 127, 130, 133, 136, 138, 142},
                                         span(144, 149)})},
                               {5, {102, 109, 118, 124, 126, 128, 129, 132, 135, 140, 141, 143}},
                               {6, {103, 107, 108, 110, 122, 123, 131, 139}}},
            .details = concat({{108, M, 6, 4}, {123, M, 6, 4}, {124, M, 5, 2}, {128, M, 5, 2},
                               {132, M, 5, 5}, {135, M, 5, 5}, {143, M, 5, 5}},
                              fills({{111, 2}, {112, 2}, {113, 2}, {114, 2}, {115, 2}, {116, 2},
                                     {117, 2}, {139, 6}})),
            .clue_questions = {102, 105, 106, 108, 127, 129, 130, 139, 142},
            .diagram_questions = {},
            .explanation_lines = lines(span(111, 117), 7, {{110, 8}, {148, 5}, {149, 5}}),
            .empty_explanation_questions = {},
            .shared_explanations = {span(111, 117), {127, 128}, {133, 135}, {136, 137},
                                    span(138, 140), span(142, 144), span(145, 147), {148, 149}},
            .distinct_explanations = 34,
            .specials = {{106, "clue", u'\u2026'}, {130, "clue", u'\u2026'}, {130, "clue", u'\u2019'}},
            .max_question = 151, .max_answer = 74, .max_explanation = 252, .max_clue = 57,
        },
        {
            .name = "150-199", .first = 150, .last = 199,
            .singles = 40, .multis = 3, .fills = 7,
            .answers = 218, .flags = 77, .clues = 11, .diagrams = 1,
            .multi_line_explanations = 5, .empty_explanations = 2,
            .answer_histogram = {{2, 4}, {4, 22}, {5, 22}, {6, 2}},
            .questions_with = {{2, {171, 174, 175, 176}},
                               {4, join({{150, 151, 155, 161, 173, 178, 180, 181, 182, 183, 185, 187, 188},
                                         span(191, 199)})},
                               {5, join({{153, 154}, span(156, 160), span(162, 167),
                                         {169, 170, 172, 177, 179, 184, 186, 189, 190}})},
                               {6, {152, 168}}},
            .details = concat({{184, M, 5, 2}, {191, M, 4, 3}, {199, M, 4, 3}, {175, S, 2, 2, {1, 2}}},
                              fills({{152, 6}, {154, 5}, {161, 4}, {164, 5}, {173, 4}, {174, 2},
                                     {176, 2}})),
            .clue_questions = {154, 158, 165, 166, 167, 168, 169, 170, 175, 190, 194},
            .diagram_questions = {196},
            .explanation_lines = {{150, 6}, {170, 3}, {174, 7}, {175, 7}, {176, 7}},
            .empty_explanation_questions = {171, 188},
            .shared_explanations = {span(151, 153), span(160, 162), {163, 164}, {172, 173},
                                    span(174, 176), {178, 179}, {197, 198}},
            .distinct_explanations = 38,
            .specials = {{165, "clue", u'\u2026'}, {185, "explanation", u'\u2026'}},
            .max_question = 175, .max_answer = 43, .max_explanation = 519, .max_clue = 64,
            .repeated_answer_questions = {154},
        },
        {
            .name = "200-204", .first = 200, .last = 204,
            .singles = 3, .multis = 2, .fills = 0,
            .answers = 20, .flags = 9, .clues = 0, .diagrams = 0,
            .multi_line_explanations = 0, .empty_explanations = 0,
            .answer_histogram = {{4, 5}},
            .questions_with = {{4, span(200, 204)}},
            .details = {{200, M, 4, 2, {1, 4}}, {201, S, 4, 1, {3}}, {202, S, 4, 1, {3}},
                        {203, S, 4, 1, {2}}, {204, M, 4, 4, {1, 2, 3, 4}}},
            .clue_questions = {},
            .diagram_questions = {},
            .explanation_lines = {},
            .empty_explanation_questions = {},
            .shared_explanations = {},
            .distinct_explanations = 5,
            .specials = {},
            .max_question = 130, .max_answer = 55, .max_explanation = 317, .max_clue = 0,
            .min_question = 47, .min_answer = 7, .min_explanation = 88,
        },
    };
    // The function-local static lives until the program ends, so callers may keep the reference
    // across tests.
    return ranges;
}
