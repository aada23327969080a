#pragma once
// The answer window: the answer text in a box, and "Close".

#include <QWidget>

class display_box;
class QPushButton;

class theanswer : public QWidget
{
    Q_OBJECT
public:
    // Loads the window, shows the text centred and modal, and returns when
    // the showing has ended ("Close" or the close box), with the window unloaded.
    static void run(const QString &text);

    display_box *Text1 = nullptr;
    QPushButton *Closeb = nullptr;

Q_SIGNALS:
    // The window was hidden ("Close") or closed (the close box).
    void showing_ended();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    theanswer();
};
