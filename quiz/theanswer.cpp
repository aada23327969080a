#include "theanswer.h"

#include <QCloseEvent>

// Placeholder until the answer window is built.
theanswer::theanswer() = default;
void theanswer::run(const QString &) {}
void theanswer::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
