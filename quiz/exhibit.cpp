#include "exhibit.h"

#include <QCloseEvent>

// Placeholder until the exhibit window is built.
Exhibit::Exhibit() = default;
void Exhibit::show_file(const QString &) {}
void Exhibit::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
