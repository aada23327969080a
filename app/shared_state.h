#pragma once
// The state that more than one part of the program shares. It lives for the
// whole process: the bank (bank/) writes quest_table and test_info, and only
// the quiz application (quiz/, app/) reads them.

#include <QString>

#include <array>

struct quest_record {
    QString question;
    std::array<QString, 7> answer{}; // 1..6 used, filled from 1 without gaps
    std::array<qint16, 7> correct{}; // 1..6 used: 1 = part of the right answer
    QString explanation;             // may hold CR LF line breaks
    QString question_type;           // "single_answer", "multi_answer", "fill_in_the_blank"
    std::array<QString, 4> diagram_file{}; // 1..3 used
    std::array<QString, 4> exhibit_file{}; // 1..3 used
    QString clue;
    QString footnote;

    friend bool operator==(const quest_record &, const quest_record &) = default;
};

struct test_info_record {
    QString product_name;
    QString product_version;
    QString author_name;
    QString test_title;
    QString author_email;
    qint16 question_count = 0;

    friend bool operator==(const test_info_record &, const test_info_record &) = default;
};

inline constexpr int quest_table_last = 1000;
inline constexpr int question_order_last = 200;

extern std::array<quest_record, quest_table_last + 1> quest_table;
extern quest_record current_quest;
extern test_info_record test_info;

// Quiz settings.
extern qint16 quiz_length;
extern qint16 quiz_number;
extern qint16 show_answer_when_right;
extern qint16 show_answer_when_wrong;
extern qint16 randomize_questions;
extern qint16 randomize_answers;

// Quiz progress.
extern std::array<qint16, question_order_last + 1> question_order;
extern qint16 question_position;
extern qint16 question_index;
extern qint16 right_count;
extern qint16 answer_count;
extern qint16 answer_result;

// A text is blank when nothing is left after removing leading and trailing
// spaces (U+0020 only; tabs and line breaks count as content).
bool is_blank(const QString &s);

// Removes leading and trailing U+0020 only.
QString trim_spaces(const QString &s);

// The kind test: the first four characters of the type, upper-cased, are "FILL".
bool is_fill_in(const QString &question_type);

// A number written into a caption or message: one leading blank when it is
// not negative, a minus sign otherwise.
QString number_text(int n);

// Quiz length from the question count: Int(question_count / 4).
qint16 quiz_length_for(qint16 count);

// Where center_form puts a window, in twips, computed in single precision.
struct form_place {
    float left;
    float top;
};
form_place center_place(float screen_width, float screen_height, float window_width,
                        float window_height, float x_offset = 0.0f, float y_offset = 0.0f);
