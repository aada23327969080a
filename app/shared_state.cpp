/*
 * Defines the process-wide quiz tables and settings declared in the header, plus small text and
 * number helpers that act on spaces only.
 */
#include "shared_state.h"

#include <cmath>

// The extra element makes quest_table_last itself a valid index.
std::array<quest_record, quest_table_last + 1> quest_table;
quest_record current_quest;
test_info_record test_info;

qint16 quiz_length = 0;
qint16 quiz_number = 0;
qint16 show_answer_when_right = 0;
qint16 show_answer_when_wrong = 0;
qint16 randomize_questions = 0;
qint16 randomize_answers = 0;

std::array<qint16, question_order_last + 1> question_order{};
qint16 question_position = 0;
qint16 question_index = 0;
qint16 right_count = 0;
qint16 answer_count = 0;
qint16 answer_result = 0;

// When there is nothing to trim, s is returned as is. An all-space text ends with first equal to
// last and gives an empty string.
QString trim_spaces(const QString &s)
{
    qsizetype first = 0;
    qsizetype last = s.size();
    while (first < last && s.at(first) == u' ')
        ++first;
    while (last > first && s.at(last - 1) == u' ')
        --last;
    if (first == 0 && last == s.size())
        return s;
    return s.mid(first, last - first);
}

bool is_blank(const QString &s)
{
    for (QChar c : s) {
        if (c != u' ')
            return false;
    }
    return true;
}

bool is_fill_in(const QString &question_type)
{
    // A type shorter than four characters can never match, since left(4) returns the whole text.
    return question_type.left(4).toUpper() == u"FILL";
}

QString number_text(int n)
{
    // For example, 5 gives " 5" and -3 gives "-3".
    return n >= 0 ? u' ' + QString::number(n) : QString::number(n);
}

qint16 quiz_length_for(qint16 count)
{
    // For example, 203 questions give 50. A negative count rounds down, so -5 gives -2.
    return static_cast<qint16>(std::floor(static_cast<double>(count) / 4.0));
}

form_place center_place(float screen_width, float screen_height, float window_width,
                        float window_height, float x_offset, float y_offset)
{
    // The halves are computed in double, then narrowed to float. A 19200-twip screen and a
    // 7410-twip window give a left of 5895, before the offsets are taken off.
    const float left = static_cast<float>((static_cast<double>(screen_width) - window_width) / 2.0);
    const float top = static_cast<float>((static_cast<double>(screen_height) - window_height) / 2.0);
    return {left - x_offset, top - y_offset};
}
