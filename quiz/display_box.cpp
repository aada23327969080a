#include "display_box.h"

display_box::display_box(QWidget *parent) : text_box(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
}

QString display_box::shown_text(const QString &text)
{
    // One pass into a buffer of the final size at most.
    QString shown(text.size(), Qt::Uninitialized);
    const QChar *in = text.constData();
    const QChar *const end = in + text.size();
    QChar *out = shown.data();
    while (in != end) {
        const QChar c = *in++;
        if (c == u'\r' && in != end && *in == u'\n') {
            *out++ = u'\n';
            ++in;
        } else if (c == u'\r' || c == u'\n') {
            *out++ = u' ';
        } else {
            *out++ = c;
        }
    }
    shown.truncate(out - shown.constData());
    return shown;
}

void display_box::set_text(const QString &text)
{
    text_ = text;
    setPlainText(shown_text(text));
}

void display_box::focusInEvent(QFocusEvent *event)
{
    text_box::focusInEvent(event);
    if (target_ && target_->isVisible() && target_->isEnabled())
        target_->setFocus(Qt::OtherFocusReason);
}
