#pragma once
// What the quiz logic needs of its window, and nothing more. The quiz window
// implements it; the logic's tests implement it with plain data.

#include <QString>

class quiz_front_end {
public:
    virtual ~quiz_front_end() = default;

    // Inputs to the judging.
    virtual bool choice_shown(int k) const = 0;    // k = 1..6
    virtual bool choice_selected(int k) const = 0; // k = 1..6
    virtual QString typed_text() const = 0;
    // The gauge bar's current height in twips.
    virtual double gauge_bar_height() const = 0;

    // Window steps.
    virtual void focus_next() = 0;
    virtual void show_numbers(const QString &qid, const QString &number) = 0;
    // current_quest is filled; lay the window out for a fill-in or choice question.
    virtual void lay_out(bool fill_in) = 0;
    virtual void show_answer() = 0; // modal; returns when the answer window is gone
    virtual void show_score(const QString &score, const QString &percent, float overlay_height,
                            bool overlay_shown) = 0;
    virtual void show_summary(const QString &text) = 0; // modal "Test Complete!" box
    virtual void return_to_welcome() = 0;
};
