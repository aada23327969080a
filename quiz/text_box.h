#pragma once
// The program's multi-line text box: every text box of every window is one.
//
// A paste of nothing does nothing. When no program owns the clipboard or the
// primary selection (right after log-in, or once the program that copied has
// ended), the window system hands the box an empty MIME object, and the plain
// Qt box follows it into a crash; a missing one crashes its check as well.

#include <QPlainTextEdit>

class text_box : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit text_box(QWidget *parent = nullptr);
    explicit text_box(const QString &text, QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
