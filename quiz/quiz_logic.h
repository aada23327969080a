#pragma once
// The quiz without its window: the dealing, each question's preparation, the
// judging, the score, percentage and gauge, "Quit Test" and the summary.
//
// It works on the shared state (app/shared_state.h) and reaches the window
// only through quiz_front_end; randomness comes from random_source.

#include <QString>

#include <array>

class quiz_front_end;
class random_source;

class quiz_logic {
public:
    quiz_logic(quiz_front_end &front_end, random_source &random);

    // Fills question_order 1..quiz_length, shuffled when randomize_questions is 1.
    void deal();
    // "Start the Quiz" after the options are stored: deal, set quiz_number,
    // reset the progress, then show the first question.
    void start(qint16 chosen_quiz);
    void show_quest();
    void check_answer();
    void quit_test();
    void end_the_test();

    // Pure helpers.
    static int percent(int right, int count);
    static QString score_text(int right, int count);
    static QString percent_text(int right, int count);
    static float overlay_height(double bar_height, int right, int count);
    static bool overlay_hidden(float height);
    static QString summary_text(int right, int count);
    // A typed answer against a record's accepted answers 1..6.
    static bool fill_in_right(const QString &typed, const std::array<QString, 7> &accepted);

private:
    quiz_front_end &front_end_;
    random_source &random_;
};
