/*
 * The welcome window: a fixed-size white window whose controls are placed in twips. load registers
 * it and then runs form_load. form_load fills the bank, closes any quiz window left from a
 * finished quiz, copies the test's title and address into the controls, sets quiz_length, and
 * centres and shows the window. "I Agree" loads and shows the options window and hides this one,
 * which stays loaded so the program goes on. "Exit" ends the program through the registry, and
 * "About" shows the about box. Closing the window hands over to the registry, whose welcome case
 * closes the other windows and, unless a quiz is starting, ends the program.
 */
#include "welcome.h"

#include "about1.h"
#include "bank/load_questions.h"
#include "pick_a_quiz.h"
#include "quiz/text_box.h"
#include "shared_state.h"
#include "twips.h"
#include "window_registry.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString agreement_text()
{
    // Read once; every load of the window starts again from this text.
    static const QString text = [] {
        // An unreadable resource gives an empty agreement text.
        QFile file(QStringLiteral(":/agreement.txt"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    return text;
}

void white(QWidget *w)
{
    // The window and text roles both get a white background with black text. Auto-fill makes the
    // background actually painted.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Text, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

Welcome::Welcome()
{
    // The registry decides when the program ends, not Qt's close handling.
    setAttribute(Qt::WA_QuitOnClose, false);
    // With CustomizeWindowHint and no minimise or maximise hints, the title bar offers only the
    // system menu and the close button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // A blank title until form_load sets the test title.
    setWindowTitle(QStringLiteral("  "));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // At 96 dpi this is a fixed 613 by 403 pixels.
    setFixedSize(twips::size(9195, 6045));
    white(this);

    Image1 = new QLabel(this);
    Image1->setGeometry(twips::rect(240, 120, 9165, 3150));
    Image1->setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    Image1->setScaledContents(true);

    // Placeholder text that form_load replaces with the test title.
    test_name = new QLineEdit(QStringLiteral("Please Wait........"), this);
    test_name->setGeometry(twips::rect(240, 3360, 4575, 405));
    test_name->setFrame(false);
    test_name->setFont(design_font(face::sans, 18, true));
    white(test_name);

    test_description = new text_box(agreement_text(), this);
    test_description->setGeometry(twips::rect(120, 4080, 4695, 1845));
    test_description->setFrameShape(QFrame::NoFrame);
    test_description->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    test_description->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    test_description->setFont(design_font(face::sans, 8.25));
    // Tab moves the focus on instead of typing a tab into the agreement.
    test_description->setTabChangesFocus(true);
    white(test_description);

    lblLabels2 = new QLabel(QStringLiteral("Written By"), this);
    lblLabels2->setGeometry(twips::rect(1920, 3840, 855, 255));
    lblLabels2->setFont(design_font(face::sans, 8.25));

    author_name2 = new QLineEdit(this);
    author_name2->setGeometry(twips::rect(2880, 3840, 2055, 285));
    author_name2->setFrame(false);
    author_name2->setFont(design_font(face::sans, 8.25));
    white(author_name2);

    Start_Quiz = new QPushButton(QStringLiteral("I Agree"), this);
    Start_Quiz->setGeometry(twips::rect(5040, 4680, 2175, 615));
    Start_Quiz->setFont(design_font(face::sans, 12, true));

    Command1 = new QPushButton(QStringLiteral("Exit"), this);
    Command1->setGeometry(twips::rect(7800, 4680, 1095, 615));
    Command1->setFont(design_font(face::sans, 12, true));

    Label1 = new QLabel(QStringLiteral("Do you agree to the license agreement to the left?"), this);
    Label1->setGeometry(twips::rect(5040, 4320, 3735, 255));
    Label1->setFont(design_font(face::sans, 8.25));

    About = new QPushButton(QStringLiteral("About"), this);
    About->setGeometry(twips::rect(8040, 5640, 975, 255));
    About->setFont(design_font(face::sans, 8.25));

    for (QPushButton *b : {Start_Quiz, Command1, About})
        b->setAutoDefault(true); // Enter presses the focused button; none is the default
    setTabOrder(test_name, test_description);
    setTabOrder(test_description, author_name2);
    setTabOrder(author_name2, Start_Quiz);
    setTabOrder(Start_Quiz, Command1);
    setTabOrder(Command1, About);

    connect(Start_Quiz, &QPushButton::clicked, this, &Welcome::start_quiz_click);
    connect(Command1, &QPushButton::clicked, this, &Welcome::exit_click);
    connect(About, &QPushButton::clicked, this, &Welcome::about_click);
}

Welcome *Welcome::load()
{
    // Registering before form_load matters. When form_load closes a leftover quiz window, the
    // registry's end check sees this window loaded and does not end the program.
    auto *window = new Welcome;
    window_registry::instance().loaded(window_id::welcome, window);
    window->form_load();
    return window;
}

void Welcome::form_load()
{
    // The window stays hidden while the bank loads.
    hide();
    // The bank must be filled before test_info is read below.
    load_questions();
    // At the end of a quiz the quiz window is still loaded; closing it also
    // closes the options window.
    window_registry::instance().close_by_program(window_id::quiz);
    setCursor(Qt::WaitCursor);
    test_name->setText(test_info.test_title);
    setWindowTitle(test_info.test_title);
    author_name2->setText(test_info.author_email);
    // For example, 203 questions give a quiz length of 50.
    quiz_length = quiz_length_for(test_info.question_count);
    unsetCursor();
    // Before showing, the window has no frame yet, so only the inner area is centred.
    center_form(this);
    show();
    center_form(this); // once more, shown (the frame, when it comes, is counted then)
    activateWindow();
    // With autoDefault set, Enter now presses "I Agree".
    Start_Quiz->setFocus(Qt::OtherFocusReason);
}

// The welcome window is only hidden, not unloaded, so the registry still counts it and the program
// keeps running.
void Welcome::start_quiz_click()
{
    pick_a_quiz *options = pick_a_quiz::load();
    center_form(options);
    options->show();
    center_form(options); // once more, shown (the frame, when it comes, is counted then)
    options->activateWindow();
    options->Command1->setFocus(Qt::OtherFocusReason);
    // Once hidden, a quick second press reaching this window is dropped by the input guard, so the
    // options window is not loaded twice.
    hide();
}

void Welcome::exit_click()
{
    // Unloads every window, restores the cursor and ends the event loop.
    window_registry::instance().end_program();
}

void Welcome::about_click()
{
    About1::show_about();
}

void Welcome::closeEvent(QCloseEvent *event)
{
    // The close is always accepted. Unless a quiz is starting, the registry then closes the other
    // windows and the program ends.
    event->accept();
    window_registry::instance().closing(window_id::welcome);
}
