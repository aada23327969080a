#pragma once
// Helpers for driving the real windows: a modal-box answerer and a way to
// reach the registry's windows.

#include "app/window_registry.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers every modal box that opens while it lives: message boxes are
// recorded and closed with OK; any other modal window goes to on_other,
// which by default closes it as its close box would.
class modal_answerer {
public:
    struct seen {
        QString title;
        QString text;
        const QWidget *parent; // the window it belongs to
    };

    explicit modal_answerer(QObject *context)
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, context, [this] { poll(); });
        timer_.start();
    }

    std::function<void(QWidget *)> on_other = [](QWidget *w) { w->close(); };
    QList<seen> boxes;
    int others = 0;

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append({box->windowTitle(), box->text(), box->parentWidget()});
            box->button(QMessageBox::Ok)->click();
        } else if (on_other) {
            ++others;
            on_other(modal);
        }
    }
    QTimer timer_;
};

template <class W> W *window_of(window_id id)
{
    return window_registry::instance().find_as<W>(id);
}
