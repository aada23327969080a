/*
 * Both of Qt's paste paths pass through one check, so a clipboard or selection that is missing or
 * offers no format is refused when queried and ignored when inserted.
 */
#include "text_box.h"

#include <QMimeData>

namespace {

// Missing, or offering no format at all: nothing to paste.
bool holds_something(const QMimeData *source)
{
    return source && !source->formats().isEmpty();
}

} // namespace

text_box::text_box(QWidget *parent) : QPlainTextEdit(parent) {}

text_box::text_box(const QString &text, QWidget *parent) : QPlainTextEdit(text, parent) {}

bool text_box::canInsertFromMimeData(const QMimeData *source) const
{
    return holds_something(source) && QPlainTextEdit::canInsertFromMimeData(source);
}

void text_box::insertFromMimeData(const QMimeData *source)
{
    if (holds_something(source))
        QPlainTextEdit::insertFromMimeData(source);
}
