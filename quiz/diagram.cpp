#include "diagram.h"

#include <QCloseEvent>

// Placeholder until the diagram window is built.
Diagram::Diagram() = default;
void Diagram::show_file(const QString &) {}
void Diagram::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
