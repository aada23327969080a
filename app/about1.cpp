#include "about1.h"

#include <QCloseEvent>

// Placeholder until the about box is built.
About1::About1() = default;
void About1::show_about() {}
QString About1::information_text()
{
    return QString();
}
void About1::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
