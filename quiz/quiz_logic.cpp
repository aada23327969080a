/*
 * Runs one practice quiz through its front end: start() deals the question order and resets the
 * counters, then each show_quest() call moves to the next position, picks the record, orders its
 * answers and has the window lay it out. check_answer() judges what the window reports, counts
 * right answers and sends the score, percentage and gauge overlay back. Moving past the last
 * position, whether by answering or by quit_test(), shows the summary and hands control to the
 * welcome window. The static helpers only compute text and numbers, so they work without a window.
 */
#include "quiz_logic.h"

#include "app/shared_state.h"
#include "quiz_front_end.h"
#include "random_source.h"

#include <cmath>
#include <utility>

quiz_logic::quiz_logic(quiz_front_end &front_end, random_source &random)
    : front_end_(front_end), random_(random)
{
}

// Resets question_order to 1..quiz_length and, when randomize_questions is 1, swaps each position
// with a randomly drawn one.
void quiz_logic::deal()
{
    for (int p = 1; p <= quiz_length; ++p)
        question_order[static_cast<std::size_t>(p)] = static_cast<qint16>(p);
    if (randomize_questions == 1) {
        // Every draw covers the whole range 1..n, so n positions take n draws.
        for (int i = 1; i <= quiz_length; ++i) {
            const int j = random_.draw_index(quiz_length);
            std::swap(question_order[static_cast<std::size_t>(i)],
                      question_order[static_cast<std::size_t>(j)]);
        }
    }
}

void quiz_logic::start(qint16 chosen_quiz)
{
    deal();
    quiz_number = chosen_quiz;
    question_index = 0;
    question_position = 0;
    right_count = 0;
    show_quest();
}

void quiz_logic::show_quest()
{
    random_.reseed();
    front_end_.focus_next();
    // The position grows before the bound test, so the call after the last question, or after
    // quit_test(), ends the test.
    ++question_position;
    if (question_position > quiz_length) {
        // The window may be gone once the test has ended: touch nothing after this.
        end_the_test();
        return;
    }
    // Each quiz takes every fourth table entry, starting at its own number: quiz 2 with dealt
    // question 3 reads entry 2 + 4 × 2 = 10.
    question_index = static_cast<qint16>(
        quiz_number + 4 * (question_order[static_cast<std::size_t>(question_position)] - 1));
    front_end_.show_numbers(number_text(question_index), number_text(question_position));

    const quest_record &entry = quest_table[static_cast<std::size_t>(question_index)];
    std::array<qint16, 7> answer_order{};
    for (int k = 1; k <= 6; ++k)
        answer_order[static_cast<std::size_t>(k)] = static_cast<qint16>(k);
    // Only the first answer_count slots take part in the shuffle below; the rest keep their
    // places.
    answer_count = 0;
    for (int k = 1; k <= 6; ++k) {
        if (!is_blank(entry.answer[static_cast<std::size_t>(k)]))
            ++answer_count;
    }
    if (randomize_answers == 1) {
        for (int i = 1; i <= answer_count; ++i) {
            const int j = random_.draw_index(answer_count);
            std::swap(answer_order[static_cast<std::size_t>(i)],
                      answer_order[static_cast<std::size_t>(j)]);
        }
    }
    current_quest = entry;
    // Slot k of the shown question takes the answer and its correct flag from slot
    // answer_order[k], so the pairs stay matched.
    for (std::size_t k = 1; k <= 6; ++k) {
        const auto from = static_cast<std::size_t>(answer_order[k]);
        current_quest.answer[k] = entry.answer[from];
        current_quest.correct[k] = entry.correct[from];
    }
    front_end_.lay_out(is_fill_in(current_quest.question_type));
}

bool quiz_logic::fill_in_right(const QString &typed, const std::array<QString, 7> &accepted)
{
    // Case and outer blanks are ignored: typed " ls -l " matches an accepted "LS -L". Blank
    // accepted slots never match, not even an empty answer.
    const QString given = trim_spaces(typed.toUpper());
    for (std::size_t k = 1; k <= 6; ++k) {
        const QString form = trim_spaces(accepted[k].toUpper());
        if (!form.isEmpty() && form == given)
            return true;
    }
    return false;
}

void quiz_logic::check_answer()
{
    // 1 means right and 99 wrong; one mismatch is enough for 99.
    answer_result = 1;
    if (is_fill_in(current_quest.question_type)) {
        if (!fill_in_right(front_end_.typed_text(), current_quest.answer))
            answer_result = 99;
    } else {
        // A hidden choice is not judged; each shown choice must be selected exactly when its
        // correct flag is 1.
        for (int k = 1; k <= 6; ++k) {
            if (!front_end_.choice_shown(k))
                continue;
            const qint16 selected = front_end_.choice_selected(k) ? 1 : 0;
            if (current_quest.correct[static_cast<std::size_t>(k)] != selected)
                answer_result = 99;
        }
    }
    if (answer_result == 1) {
        if (show_answer_when_right == 1)
            front_end_.show_answer();
        ++right_count;
    }
    if (answer_result == 99 && show_answer_when_wrong == 1)
        front_end_.show_answer();

    // The overlay uses the gauge height at this moment, so it follows the window's current size.
    const float height = overlay_height(front_end_.gauge_bar_height(), right_count, question_position);
    front_end_.show_score(score_text(right_count, question_position),
                          percent_text(right_count, question_position), height,
                          !overlay_hidden(height));
}

void quiz_logic::quit_test()
{
    // show_quest() adds one, goes past quiz_length and ends the test.
    question_position = quiz_length;
    show_quest();
}

void quiz_logic::end_the_test()
{
    // Undoes the step past the end, so after the last question or after quit_test() the count is
    // quiz_length.
    --question_position;
    front_end_.show_summary(summary_text(right_count, question_position));
    front_end_.return_to_welcome();
}

int quiz_logic::percent(int right, int count)
{
    // Exact integer arithmetic: 29 of 50 is 58, where a floating-point
    // right / count * 100 falls just short of it.
    if (count <= 0)
        return 0;
    // The division truncates: 2 of 3 gives 66.
    return (100 * right) / count;
}

QString quiz_logic::score_text(int right, int count)
{
    return number_text(right) + u'/' + number_text(count);
}

QString quiz_logic::percent_text(int right, int count)
{
    return number_text(percent(right, count)) + u'%';
}

float quiz_logic::overlay_height(double bar_height, int right, int count)
{
    // With a bar of 1815 twips and 3 right of 4, the overlay is 1815 × 0.25 = 453.75; with no
    // questions yet it covers the whole bar.
    const double wrong_share = count > 0 ? 1.0 - static_cast<double>(right) / count : 1.0;
    return static_cast<float>(bar_height * wrong_share);
}

bool quiz_logic::overlay_hidden(float height)
{
    // An overlay under 20 twips, such as 0 when every answer is right, is hidden.
    return height < 20.0f;
}

QString quiz_logic::summary_text(int right, int count)
{
    const int p = percent(right, count);
    QString text = QStringLiteral("You have completed the test");
    text += u"\n\n Right/Total  = ";
    text += score_text(right, count);
    text += u"\nPercent Right = ";
    text += number_text(p);
    text += u"%\n\n";
    text += p == 100 ? u"Congratulations, try a different test" : u"Take this test until you get 100%";
    return text;
}
