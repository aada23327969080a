#pragma once
// A choice button that stays down until it is pressed again. Each press, by
// mouse or by Space, turns its Value over; setting Value from code raises no
// signal; any number of them may be down at once.

#include <QPushButton>

class toggle_button : public QPushButton {
    Q_OBJECT
public:
    explicit toggle_button(const QString &caption, QWidget *parent = nullptr);

    bool value() const { return isChecked(); }
    void set_value(bool down);
};
