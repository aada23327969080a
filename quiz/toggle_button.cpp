/*
 * A checkable push button that is never exclusive or default; set_value changes its state without
 * signals.
 */
#include "toggle_button.h"

#include <QSignalBlocker>

toggle_button::toggle_button(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setCheckable(true);
    setAutoExclusive(false);
    setAutoDefault(false);
}

void toggle_button::set_value(bool down)
{
    // Blocks toggled, so connected slots react only to presses.
    const QSignalBlocker quiet(this);
    setChecked(down);
}
