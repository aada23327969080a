#include "quest.h"

#include "answer_text.h"
#include "app/design_layout.h"
#include "app/shared_state.h"
#include "app/twips.h"
#include "app/welcome.h"
#include "app/window_registry.h"
#include "diagram.h"
#include "display_box.h"
#include "exhibit.h"
#include "message_box.h"
#include "random_source.h"
#include "text_box.h"
#include "theanswer.h"
#include "toggle_button.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

#include <type_traits>

namespace {

const QString select_directions = QStringLiteral(" Please Select the correct answer(s)");
const QString type_directions = QStringLiteral(" Please Type in the Correct Answer");

QLabel *label(const QString &caption, design_layout *layout, QRectF place, double points = 8.25,
              bool bold = false)
{
    auto *l = new QLabel(caption);
    l->setFont(design_font(face::sans, points, bold));
    layout->place(l, place);
    return l;
}

QPushButton *button(const QString &caption, design_layout *layout, QRectF place, double points = 8.25,
                    bool bold = false)
{
    auto *b = new QPushButton(caption);
    b->setFont(design_font(face::sans, points, bold));
    b->setAutoDefault(true); // Enter presses the focused button; none is the default
    layout->place(b, place);
    return b;
}

QWidget *bar(QColor colour, design_layout *layout, QRectF place)
{
    auto *w = new QWidget;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
    layout->place(w, place);
    return w;
}

QFrame *line(QFrame::Shape shape, design_layout *layout, QRectF place)
{
    auto *f = new QFrame;
    f->setFrameShape(shape);
    f->setFrameShadow(QFrame::Plain);
    layout->place(f, place);
    return f;
}

} // namespace

quest::quest() : logic_(*this, random_source::current())
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Linux Exam Prep - Practice Quiz"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    setFont(design_font(face::sans, 8.25));
    ReSize1 = new design_layout(this, QSizeF(9435, 6345));

    Image1 = new QLabel;
    Image1->setPixmap(QPixmap(QStringLiteral(":/strip.png")));
    Image1->setScaledContents(true);
    ReSize1->place(Image1, {0, 0, 615, 6375});

    Q1 = new display_box;
    Q1->setReadOnly(true);
    Q1->setFont(design_font(face::sans, 12));
    ReSize1->place(Q1, {720, 120, 7815, 1335});

    static const char *const letters[] = {"", "A>", "B>", "C>", "D>", "E>", "F>"};
    for (std::size_t k = 1; k <= 6; ++k) {
        const double top = 1560 + 600 * double(k - 1);
        auto *box = new text_box;
        box->setFrameShape(QFrame::NoFrame);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFont(design_font(face::sans, 9.75));
        box->setReadOnly(k != 1); // the first box doubles as the typing box
        box->setTabChangesFocus(true);
        ReSize1->place(box, {1680, top, 6900, 495});
        abox[k] = box;

        auto *choice = new toggle_button(QString::fromLatin1(letters[k]));
        choice->setFont(design_font(face::sans, 12, true));
        ReSize1->place(choice, {840, top, 735, 495});
        QChoice[k] = choice;
    }

    NextButton = button(QStringLiteral("&NEXT ->"), ReSize1, {6720, 5520, 1815, 615}, 8.25, true);
    quitquiz = button(QStringLiteral("Quit Test"), ReSize1, {720, 5640, 855, 495});
    cluebutton = button(QStringLiteral("CLUE"), ReSize1, {720, 5160, 615, 375});
    for (std::size_t k = 1; k <= 3; ++k) {
        diagrambutton[k] = button(QStringLiteral("Diagram #%1").arg(k), ReSize1,
                                  {1440 + 1200 * double(k - 1), 5160, 1095, 315});
        exhibitbutton[k] = button(QStringLiteral("Exhibit #%1").arg(k), ReSize1,
                                  {5040 + 1200 * double(k - 1), 5160, 1095, 315});
    }
    Directions = label(QString(), ReSize1, {1920, 5640, 4575, 375}, 9.75, true);
    typestuff = label(QStringLiteral("Please Type Answer in Box Above"), ReSize1, {2760, 2160, 4575, 375}, 12,
                      true);
    typestuff->hide();
    Label3 = label(QStringLiteral("Question#"), ReSize1, {8640, 120, 735, 255});
    question_number = label(QString(), ReSize1, {8640, 480, 615, 375}, 13.5);
    Gauge1 = bar(QColor(0, 0, 128), ReSize1, {8760, 1080, 495, 1815});
    the_gauge = bar(QColor(255, 0, 0), ReSize1, {8760, 1080, 495, 15});
    the_gauge->raise();
    Percent_Right = label(QString(), ReSize1, {8880, 3000, 495, 255});
    Label2 = label(QStringLiteral("Score:"), ReSize1, {8760, 3480, 735, 255});
    score = label(QString(), ReSize1, {8760, 3840, 615, 255});
    Label4 = label(QStringLiteral("QID:"), ReSize1, {8760, 4440, 1095, 255});
    qid = label(QString(), ReSize1, {9120, 4680, 375, 255});
    Line3 = line(QFrame::VLine, ReSize1, {8640, 1080, 15, 4200});
    Line2 = line(QFrame::HLine, ReSize1, {8760, 3360, 600, 15});
    Line1 = line(QFrame::HLine, ReSize1, {8760, 4200, 600, 15});
    Q1->pass_focus_to(NextButton);
    // The window is never smaller than the widest texts the quiz puts in.
    ReSize1->keep_room_for(Directions, {select_directions, type_directions});
    ReSize1->keep_room_for(question_number, {number_text(quiz_length)});
    ReSize1->keep_room_for(qid, {number_text(4 * quiz_length)});
    ReSize1->keep_room_for(score, {quiz_logic::score_text(quiz_length, quiz_length)});
    ReSize1->keep_room_for(Percent_Right, {quiz_logic::percent_text(1, 1)});

    // Tab order: the question box, the answer boxes, NEXT, the diagram and
    // exhibit buttons, CLUE, Quit Test, then the choice buttons.
    QWidget *order[] = {Q1, abox[1], abox[2], abox[3], abox[4], abox[5], abox[6], NextButton,
                        diagrambutton[1], diagrambutton[2], diagrambutton[3], exhibitbutton[1],
                        exhibitbutton[2], exhibitbutton[3], cluebutton, quitquiz, QChoice[1], QChoice[2],
                        QChoice[3], QChoice[4], QChoice[5], QChoice[6]};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    resize(twips::size(9435, 6345));

    connect(NextButton, &QPushButton::clicked, this, [this] { run_handler(&quest::next_click); });
    connect(quitquiz, &QPushButton::clicked, this, [this] { run_handler(&quest::quit_click); });
    connect(cluebutton, &QPushButton::clicked, this, [this] { run_handler(&quest::clue_click); });
    for (std::size_t k = 1; k <= 3; ++k) {
        // A file that cannot be shown brings a message box instead of the window.
        connect(diagrambutton[k], &QPushButton::clicked, this, [this, k] {
            run_handler([this, k] {
                if (!Diagram::show_file(current_quest.diagram_file[k]))
                    take_keyboard(diagrambutton[k]);
            });
        });
        connect(exhibitbutton[k], &QPushButton::clicked, this, [this, k] {
            run_handler([this, k] {
                if (!Exhibit::show_file(current_quest.exhibit_file[k]))
                    take_keyboard(exhibitbutton[k]);
            });
        });
    }
}

quest *quest::load()
{
    auto *window = new quest;
    window_registry::instance().loaded(window_id::quiz, window);
    window->clear_the_boxes();
    window->the_gauge->hide();
    return window;
}

void quest::clear_the_boxes()
{
    for (std::size_t k = 1; k <= 6; ++k) {
        QChoice[k]->set_value(false);
        abox[k]->clear();
    }
    Q1->set_text(QString());
    for (QLabel *l : {Directions, qid, score, question_number, Percent_Right})
        l->clear();
}

bool quest::choice_shown(int k) const
{
    // The button's own visibility, as the layout left it.
    return !QChoice[std::size_t(k)]->isHidden();
}

bool quest::choice_selected(int k) const
{
    return QChoice[std::size_t(k)]->value();
}

QString quest::typed_text() const
{
    // The text as typed: the plain-text view would turn a no-break space
    // into a blank. Only the document's own separators are put back: a new
    // paragraph (Enter) and a line break (Shift+Enter) are each a line feed.
    QString text = abox[1]->document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

double quest::gauge_bar_height() const
{
    return twips::from_px(Gauge1->height());
}

void quest::focus_next()
{
    NextButton->setFocus(Qt::OtherFocusReason);
}

void quest::show_numbers(const QString &qid_text, const QString &number_text)
{
    qid->setText(qid_text);
    question_number->setText(number_text);
}

void quest::set_box_border(bool on)
{
    abox[1]->setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    abox[1]->setLineWidth(1);
}

void quest::lay_out(bool fill_in)
{
    Q1->set_text(current_quest.question);
    cluebutton->hide();
    cluebutton->setVisible(!is_blank(current_quest.clue));
    set_box_border(false);
    typestuff->hide();

    if (!fill_in) {
        Directions->setText(select_directions);
        NextButton->setFocus(Qt::OtherFocusReason);
        for (std::size_t k = 1; k <= 6; ++k) {
            QChoice[k]->set_value(false);
            abox[k]->setPlainText(current_quest.answer[k]);
            const bool shown = !is_blank(current_quest.answer[k]);
            abox[k]->setVisible(shown);
            QChoice[k]->setVisible(shown);
        }
    } else {
        for (std::size_t k = 1; k <= 6; ++k) {
            abox[k]->hide();
            QChoice[k]->hide();
        }
        set_box_border(true);
        typestuff->show();
        abox[1]->show();
        abox[1]->clear();
        Directions->setText(type_directions);
        abox[1]->setFocus(Qt::OtherFocusReason);
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        diagrambutton[k]->setVisible(!is_blank(current_quest.diagram_file[k]));
        exhibitbutton[k]->setVisible(!is_blank(current_quest.exhibit_file[k]));
    }
    if (!fill_in)
        NextButton->setFocus(Qt::OtherFocusReason);
}

void quest::show_answer()
{
    std::array<bool, 7> visible{};
    for (std::size_t k = 1; k <= 6; ++k)
        visible[k] = !QChoice[k]->isHidden();
    theanswer::run(answer_text(answer_result, current_quest, visible));
    take_keyboard(NextButton);
}

void quest::show_score(const QString &score_text, const QString &percent_text, float overlay_height,
                       bool overlay_shown)
{
    score->setText(score_text);
    Percent_Right->setText(percent_text);
    // The overlay covers the navy bar from its top edge down; the height is
    // in twips of the window's current size.
    QRectF r = ReSize1->design_rect(the_gauge);
    r.setHeight(double(overlay_height) / ReSize1->scale_y());
    ReSize1->set_design_rect(the_gauge, r);
    the_gauge->setVisible(overlay_shown);
}

void quest::show_summary(const QString &text)
{
    message_box(this, QMessageBox::NoIcon, QStringLiteral("Test Complete!"), text);
}

void quest::return_to_welcome()
{
    // The welcome window's load closes this window; nothing touches it after.
    Welcome::load();
}

template <class Handler> void quest::run_handler(Handler handler)
{
    // One handler at a time. A click can still arrive while a handler's
    // modal box is up: an access key (Alt+N) presses its button a moment
    // later, from a timer that modality does not stop. It is dropped, so
    // no question is judged twice and the window is not closed under a box.
    if (busy_)
        return;
    busy_ = true;
    QPointer<quest> self(this);
    if constexpr (std::is_member_function_pointer_v<Handler>)
        (this->*handler)();
    else
        handler();
    // The handler may have ended the quiz, and this window is then on its way out.
    if (self)
        busy_ = false;
}

void quest::quit_click()
{
    logic_.quit_test();
}

void quest::next_click()
{
    window_registry &registry = window_registry::instance();
    registry.close_by_program(window_id::diagram);
    registry.close_by_program(window_id::exhibit);
    NextButton->setFocus(Qt::OtherFocusReason);
    logic_.check_answer();
    logic_.show_quest();
}

void quest::clue_click()
{
    message_box(this, QMessageBox::NoIcon, QStringLiteral("Clue"), current_quest.clue);
    take_keyboard(cluebutton);
}

void quest::take_keyboard(QWidget *control)
{
    // Back from a modal window: without a window manager nothing would make
    // this window active again, and the keyboard would go nowhere. It goes
    // back to the control that had it, so the next key does what the user
    // expects there and judges nothing.
    activateWindow();
    control->setFocus(Qt::OtherFocusReason);
}

void quest::closeEvent(QCloseEvent *event)
{
    event->accept();
    window_registry::instance().closing(window_id::quiz);
}
