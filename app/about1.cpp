#include "about1.h"

#include "quiz/display_box.h"
#include "shared_state.h"
#include "twips.h"
#include "window_registry.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

About1::About1()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    // Sizable, with the close box and the window menu but no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("About"));
    setFont(design_font(face::sans, 8.25));

    // The controls keep their design places when the window is resized.
    Text1 = new display_box(this);
    Text1->setGeometry(twips::rect(120, 120, 4335, 2415));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setFont(design_font(face::mono, 8.25));
    Text1->set_text(QStringLiteral("Text1"));

    Command1 = new QPushButton(QStringLiteral("Close"), this);
    Command1->setGeometry(twips::rect(3240, 3000, 1215, 375));
    Command1->setFont(design_font(face::sans, 8.25));
    Command1->setAutoDefault(true); // Enter presses it while it has the focus; it is not the default

    Text2 = new QLineEdit(QStringLiteral("Thanks for Using Our Software!"), this);
    Text2->setGeometry(twips::rect(120, 2520, 4335, 375));
    Text2->setFrame(false);
    Text2->setFont(design_font(face::mono, 8.25));

    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Text2);
    Text1->pass_focus_to(Command1);
    resize(twips::size(4680, 3435));

    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

QString About1::information_text()
{
    const QString rows[][2] = {
        {QStringLiteral("Prod Name: "), test_info.product_name},
        {QStringLiteral("Version:   "), test_info.product_version},
        {QStringLiteral("Test Name: "), test_info.test_title},
        {QStringLiteral("E-mail:    "), test_info.author_name}, // the author's name, not the address
    };
    QString text;
    for (const auto &row : rows)
        text += row[0] + row[1] + QStringLiteral("\r\n");
    return text;
}

void About1::show_about()
{
    window_registry &registry = window_registry::instance();
    auto *box = registry.find_as<About1>(window_id::about);
    if (!box) {
        // The load: centred, with the text of test_info as it is now.
        box = new About1;
        registry.loaded(window_id::about, box);
        center_form(box);
        box->Text1->set_text(information_text());
        // The information box is first in tab order and hands the focus on.
        box->Command1->setFocus(Qt::OtherFocusReason);
        box->show();
        // Once more, shown; the frame, when the window manager adds it, is counted then.
        center_form(box);
    }
    // Loaded already (hidden by "Close", open, or minimised by the window
    // manager): shown again as it was, in front and active.
    show_in_front(box);
}

void About1::closeEvent(QCloseEvent *event)
{
    event->accept();
    window_registry::instance().closing(window_id::about);
}
