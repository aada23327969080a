#include "display_box.h"

display_box::display_box(QWidget *parent) : QPlainTextEdit(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

QString display_box::shown_text(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
            shown += u'\n';
            ++i;
        } else if (c == u'\r' || c == u'\n') {
            shown += u' ';
        } else {
            shown += c;
        }
    }
    return shown;
}

void display_box::set_text(const QString &text)
{
    text_ = text;
    setPlainText(shown_text(text));
}

void display_box::focusInEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusInEvent(event);
    if (target_ && target_->isVisible() && target_->isEnabled())
        target_->setFocus(Qt::OtherFocusReason);
}
