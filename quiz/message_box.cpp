#include "message_box.h"

#include <QPointer>

void message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // On the heap: should its parent go while it is up, the box goes with it.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->exec();
}
