#include "display_box.h"

namespace
{

// Qt breaks a line inside a run without a break point only after it has
// looked for one to the end of the run, once for every line it fills from
// that run: word wrap takes time that grows with the square of each
// unbroken run (one line of 2 MB of "x" took minutes). At this sum of
// squares, one run of about 16,000 characters or 250 runs of 1,000, word
// wrap already costs a few tens of milliseconds more than wrapping anywhere,
// and beyond it the cost grows with the square. Below it, text keeps word wrap.
constexpr qint64 word_wrap_budget = 250'000'000;

// Blanks, tabs and line ends are break points; any other character counts
// as part of a run, which can only make the guess too cautious.
bool wrap_anywhere(const QString &shown)
{
    qint64 cost = 0;
    qint64 run = 0;
    for (const QChar c : shown) {
        if (c == u' ' || c == u'\t' || c == u'\n') {
            cost += run * run;
            run = 0;
        } else {
            ++run;
        }
    }
    cost += run * run;
    return cost > word_wrap_budget;
}

} // namespace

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
    const QString shown = shown_text(text);
    const QTextOption::WrapMode mode =
        wrap_anywhere(shown) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (mode != wordWrapMode()) {
        clear(); // so the old text is not laid out again in the new mode
        setWordWrapMode(mode);
    }
    setPlainText(shown);
}

void display_box::focusInEvent(QFocusEvent *event)
{
    text_box::focusInEvent(event);
    if (target_ && target_->isVisible() && target_->isEnabled())
        target_->setFocus(Qt::OtherFocusReason);
}
