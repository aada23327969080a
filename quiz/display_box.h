#pragma once
// A multi-line text box that shows text with CR LF line ends and never keeps
// the focus: whenever it receives it, the focus moves on to its window's
// button. text() gives back exactly what was set.

#include "text_box.h"

#include <QPointer>

class display_box : public text_box {
    Q_OBJECT
public:
    explicit display_box(QWidget *parent = nullptr);

    void pass_focus_to(QWidget *target) { target_ = target; }
    void set_text(const QString &text);
    QString text() const { return text_; }

    // The text as the box shows it: CR LF starts a new line, and a lone CR
    // or LF is no line end.
    static QString shown_text(const QString &text);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    QPointer<QWidget> target_;
    QString text_;
};
