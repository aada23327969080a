#pragma once
// The program's message boxes: one OK button and a title, modal over the
// window they belong to, which the window manager is told.

#include <QMessageBox>

void message_box(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text);
