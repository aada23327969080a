// The resizable windows at their design size and at every size they allow:
// the quiz window's controls where its design puts them, and the captions
// of the quiz, options and diagram windows whole and readable from the
// smallest size up, alike where they look alike at the design size, and
// right under their frame's caption however the window is stretched.

#include "app/design_layout.h"
#include "app/pick_a_quiz.h"
#include "app/shared_state.h"
#include "app/start_up.h"
#include "app/twips.h"
#include "app/welcome.h"
#include "gui_helpers.h"
#include "quiz/diagram.h"
#include "quiz/display_box.h"
#include "quiz/quest.h"
#include "quiz/toggle_button.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// The part of the widget that its window shows whole: its own rectangle,
// cut to every box around it, and inside a frame to the frame's border and
// below its caption.
QRect shown_part(const QWidget *w)
{
    QRect part = w->rect();
    for (const QWidget *outer = w->parentWidget(); outer; outer = outer->parentWidget()) {
        QRect around = outer->rect();
        if (auto *g = qobject_cast<const QGroupBox *>(outer)) {
            // Below the top border as the frame draws it, right of its caption.
            QImage frame(g->size(), QImage::Format_ARGB32_Premultiplied);
            frame.fill(Qt::transparent);
            const_cast<QGroupBox *>(g)->render(&frame, QPoint(), QRegion(), QWidget::RenderFlags());
            const int x = (g->fontMetrics().horizontalAdvance(g->title()) + 10 + g->width()) / 2;
            const QRgb inside = frame.pixel(x, frame.height() / 2);
            int y = 0;
            while (y < frame.height() && qAlpha(frame.pixel(x, y)) == 0)
                ++y;
            while (y < frame.height() && frame.pixel(x, y) != inside)
                ++y;
            around = g->contentsRect();
            around.setTop(std::max(around.top(), y));
        }
        part &= around.translated(-w->mapTo(outer, QPoint(0, 0)));
        if (outer->isWindow())
            break;
    }
    return part;
}

// The caption a label, button or frame shows.
QString caption_of(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    return {};
}

// Whether a check box's or option button's indicator and caption are whole.
bool indicator_whole(const QAbstractButton *b, const QRect &part, QStyle::SubElement indicator,
                     QStyle::SubElement contents)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect mark = b->style()->subElementRect(indicator, &opt, b);
    const QRect room = b->style()->subElementRect(contents, &opt, b) & part;
    const QSize text = b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    return part.contains(mark) && text.width() <= room.width() && text.height() <= room.height();
}

// Whether the control shows its caption whole, measured with its own font
// against its own rectangle. Controls without a caption count as whole.
bool caption_whole(const QWidget *w)
{
    const QRect part = shown_part(w);
    const QFontMetrics fm = w->fontMetrics();
    if (auto *c = qobject_cast<const QCheckBox *>(w))
        return indicator_whole(c, part, QStyle::SE_CheckBoxIndicator, QStyle::SE_CheckBoxContents);
    if (auto *r = qobject_cast<const QRadioButton *>(w))
        return indicator_whole(r, part, QStyle::SE_RadioButtonIndicator, QStyle::SE_RadioButtonContents);
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        // Inside the bevel, with the margin the style keeps around a caption.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        if (b->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b) & part;
        const QSize text = fm.size(Qt::TextShowMnemonic, b->text());
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
        return text.width() + margin <= room.width() && text.height() <= room.height();
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The style makes the caption's box as wide as the ink of its letters
        // and draws them from its left edge: the ink has to fit, not the
        // advance, which runs on past a last letter with room on its right.
        const QRect ink = fm.boundingRect(g->title());
        return part.contains(label) && ink.left() >= 0 && ink.right() < label.width();
    }
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty())
            return true;
        // The text's line where the label draws it.
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QRect line = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                               QSize(fm.horizontalAdvance(l->text()), fm.height()), room);
        return (room & part).contains(line);
    }
    return true;
}

// Where a label, check box or option button draws its line of text, in its
// own coordinates; an empty rectangle for any other control.
QRect caption_line(const QWidget *w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        if (l->text().isEmpty() || l->hasScaledContents())
            return {};
        const QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                   QSize(fm.horizontalAdvance(l->text()), fm.height()), room);
    }
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    const bool check = qobject_cast<const QCheckBox *>(w);
    if (!b || (!check && !qobject_cast<const QRadioButton *>(w)))
        return {};
    // The style centres the text in the room right of the indicator.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QRect room = b->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt, b);
    return QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                               fm.size(Qt::TextShowMnemonic, b->text()), room);
}

// A frame's caption, in the frame's coordinates.
QRect frame_caption(const QGroupBox *g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

// A frame's first line of text: the caption inside it that is drawn
// highest, and how far below the frame's caption its top is.
struct first_line {
    const QGroupBox *frame;
    const QWidget *control;
    int gap;
};

QList<first_line> first_lines(const QWidget *window)
{
    QList<first_line> lines;
    for (const QGroupBox *g : window->findChildren<QGroupBox *>()) {
        const QWidget *first = nullptr;
        int top = 0;
        for (const QWidget *w : g->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const QRect line = caption_line(w);
            if (w->isVisibleTo(window) && !line.isEmpty() &&
                (!first || w->mapTo(g, line.topLeft()).y() < top)) {
                first = w;
                top = w->mapTo(g, line.topLeft()).y();
            }
        }
        if (first)
            lines.append({g, first, top - frame_caption(g).bottom() - 1});
    }
    return lines;
}

// The smallest font a window shows, in points: below it, small letters run
// together on a 96 dpi screen.
constexpr double readable_points = 7.0;

// The window's shown controls whose font is smaller than that.
QStringList unreadable(const QWidget *window)
{
    QStringList small;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisibleTo(window) && w->font().pointSizeF() < readable_points - 1e-9)
            small.append(u"%1 \"%2\" %3 pt"_qs.arg(w->metaObject()->className(), caption_of(w))
                             .arg(w->font().pointSizeF()));
    }
    return small;
}

// A caption's kind: its class and the font it shows at the design size.
QString kind_of(const QWidget *w)
{
    return u"%1 %2"_qs.arg(w->metaObject()->className(), w->font().toString());
}

// The captions of the window's shown controls that are cut off.
QStringList cut_captions(const QWidget *window)
{
    QStringList cut;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isVisibleTo(window) && !caption_whole(w))
            cut.append(caption_of(w));
    }
    return cut;
}

// A question that shows every control of its layout.
quest_record full_question(bool fill_in)
{
    quest_record r;
    r.question = QStringLiteral("Which command prints the working directory?");
    r.question_type = fill_in ? QStringLiteral("fill_in_the_blank") : QStringLiteral("multi_answer");
    r.clue = QStringLiteral("p");
    for (std::size_t k = 1; k <= 6; ++k) {
        r.answer[k] = QStringLiteral("answer %1").arg(k);
        r.correct[k] = k == 1 ? 1 : 0;
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        r.diagram_file[k] = QStringLiteral("%1.gif").arg(k);
        r.exhibit_file[k] = QStringLiteral("%1.txt").arg(k);
    }
    return r;
}

// Starts quiz 1 in table order, so its first question is table entry 1.
quest *open_quiz()
{
    QTest::mouseClick(window_of<Welcome>(window_id::welcome)->Start_Quiz, Qt::LeftButton);
    auto *options = window_of<pick_a_quiz>(window_id::options);
    if (!options)
        return nullptr;
    options->random_questions->setChecked(false);
    QTest::mouseClick(options->Command1, Qt::LeftButton);
    return window_of<quest>(window_id::quiz);
}

// The quiz window's design: place and size in twips, font, caption and the
// place in the tab order (-1: none).
struct design_value {
    QString control;
    QRectF place;
    double points;
    bool bold;
    QString caption;
    int tab;
};

QList<design_value> quiz_design_values()
{
    QList<design_value> d = {
        {u"Q1"_qs, {720, 120, 7815, 1335}, 12, false, {}, 0},
        {u"NextButton"_qs, {6720, 5520, 1815, 615}, 8.25, true, u"&NEXT ->"_qs, 7},
        {u"quitquiz"_qs, {720, 5640, 855, 495}, 8.25, false, u"Quit Test"_qs, 26},
        {u"cluebutton"_qs, {720, 5160, 615, 375}, 8.25, false, u"CLUE"_qs, 24},
        {u"Directions"_qs, {1920, 5640, 4575, 375}, 9.75, true, {}, 8},
        {u"typestuff"_qs, {2760, 2160, 4575, 375}, 12, true, u"Please Type Answer in Box Above"_qs, 25},
        {u"Label3"_qs, {8640, 120, 735, 255}, 8.25, false, u"Question#"_qs, 13},
        {u"question_number"_qs, {8640, 480, 615, 375}, 13.5, false, {}, 15},
        {u"Gauge1"_qs, {8760, 1080, 495, 1815}, 8.25, false, {}, 9},
        {u"the_gauge"_qs, {8760, 1080, 495, 15}, 8.25, false, {}, 23},
        {u"Percent_Right"_qs, {8880, 3000, 495, 255}, 8.25, false, {}, 10},
        {u"Label2"_qs, {8760, 3480, 735, 255}, 8.25, false, u"Score:"_qs, 12},
        {u"score"_qs, {8760, 3840, 615, 255}, 8.25, false, {}, 11},
        {u"Label4"_qs, {8760, 4440, 1095, 255}, 8.25, false, u"QID:"_qs, 14},
        {u"qid"_qs, {9120, 4680, 375, 255}, 8.25, false, {}, 16},
        {u"Line3"_qs, {8640, 1080, 15, 4200}, 8.25, false, {}, -1},
        {u"Line2"_qs, {8760, 3360, 600, 15}, 8.25, false, {}, -1},
        {u"Line1"_qs, {8760, 4200, 600, 15}, 8.25, false, {}, -1},
        {u"Image1"_qs, {0, 0, 615, 6375}, 8.25, false, {}, -1},
    };
    for (int k = 1; k <= 6; ++k) {
        const double top = 1560 + 600 * (k - 1);
        d.append({u"abox(%1)"_qs.arg(k), {1680, top, 6900, 495}, 9.75, false, {}, k});
        d.append({u"QChoice(%1)"_qs.arg(k), {840, top, 735, 495}, 12, true, QString(QChar(u'A' + k - 1)) + u'>',
                  26 + k});
    }
    for (int k = 1; k <= 3; ++k) {
        d.append({u"diagrambutton(%1)"_qs.arg(k), {1440 + 1200.0 * (k - 1), 5160, 1095, 315}, 8.25, false,
                  u"Diagram #%1"_qs.arg(k), 16 + k});
        d.append({u"exhibitbutton(%1)"_qs.arg(k), {5040 + 1200.0 * (k - 1), 5160, 1095, 315}, 8.25, false,
                  u"Exhibit #%1"_qs.arg(k), 19 + k});
    }
    return d;
}

QHash<QString, QWidget *> quiz_controls(quest *q)
{
    QHash<QString, QWidget *> c = {
        {u"Q1"_qs, q->Q1},
        {u"NextButton"_qs, q->NextButton},
        {u"quitquiz"_qs, q->quitquiz},
        {u"cluebutton"_qs, q->cluebutton},
        {u"Directions"_qs, q->Directions},
        {u"typestuff"_qs, q->typestuff},
        {u"Label3"_qs, q->Label3},
        {u"question_number"_qs, q->question_number},
        {u"Gauge1"_qs, q->Gauge1},
        {u"the_gauge"_qs, q->the_gauge},
        {u"Percent_Right"_qs, q->Percent_Right},
        {u"Label2"_qs, q->Label2},
        {u"score"_qs, q->score},
        {u"Label4"_qs, q->Label4},
        {u"qid"_qs, q->qid},
        {u"Line3"_qs, q->Line3},
        {u"Line2"_qs, q->Line2},
        {u"Line1"_qs, q->Line1},
        {u"Image1"_qs, q->Image1},
    };
    for (std::size_t k = 1; k <= 6; ++k) {
        c.insert(u"abox(%1)"_qs.arg(k), q->abox[k]);
        c.insert(u"QChoice(%1)"_qs.arg(k), q->QChoice[k]);
    }
    for (std::size_t k = 1; k <= 3; ++k) {
        c.insert(u"diagrambutton(%1)"_qs.arg(k), q->diagrambutton[k]);
        c.insert(u"exhibitbutton(%1)"_qs.arg(k), q->exhibitbutton[k]);
    }
    return c;
}

bool takes_tab(const QWidget *w)
{
    return w->focusPolicy() & Qt::TabFocus;
}

} // namespace

class tst_window_sizes : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private Q_SLOTS:
    void init()
    {
        start_program();
        QVERIFY(window_of<Welcome>(window_id::welcome));
    }
    void cleanup()
    {
        window_registry::instance().destroy_all();
        QVERIFY(!window_registry::instance().any_loaded());
    }

    void quiz_design_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRectF>("place");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tab");
        for (const design_value &d : quiz_design_values())
            QTest::newRow(qPrintable(d.control)) << d.control << d.place << d.points << d.bold << d.caption << d.tab;
    }
    void quiz_design()
    {
        QFETCH(QString, control);
        QFETCH(QRectF, place);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QString, caption);
        QFETCH(int, tab);
        quest *q = quest::load();
        q->show();
        QVERIFY(QTest::qWaitForWindowExposed(q));
        QCOMPARE(q->size(), twips::size(9435, 6345));
        const QHash<QString, QWidget *> controls = quiz_controls(q);
        QWidget *w = controls.value(control);
        QVERIFY(w);

        const QRect px(QPoint(twips::to_px(place.left()), twips::to_px(place.top())),
                       QPoint(twips::to_px(place.right()) - 1, twips::to_px(place.bottom()) - 1));
        QCOMPARE(w->geometry(), px);
        const QFont base = q->ReSize1->base_font(w);
        QCOMPARE(base.family(), design_font(face::sans, points).family());
        QCOMPARE(base.pointSizeF(), points);
        QCOMPARE(base.bold(), bold);
        // Shown at most a tenth smaller, where the caption needs it.
        QCOMPARE(w->font().family(), base.family());
        QVERIFY2(w->font().pointSizeF() <= points && w->font().pointSizeF() >= 0.9 * points,
                 qPrintable(QString::number(w->font().pointSizeF())));
        QCOMPARE(caption_of(w), caption);

        // Its place among the controls that take the keyboard by Tab: after
        // every such control with a lower tab index.
        QCOMPARE(takes_tab(w), tab >= 0 && (qobject_cast<QAbstractButton *>(w) || qobject_cast<QPlainTextEdit *>(w)));
        if (!takes_tab(w))
            return;
        const QList<design_value> design = quiz_design_values();
        const qsizetype before = std::count_if(design.cbegin(), design.cend(), [&](const design_value &d) {
            return d.tab >= 0 && d.tab < tab && takes_tab(controls.value(d.control));
        });
        QList<QWidget *> chain;
        for (QWidget *next = q->Q1; chain.size() < 200; next = next->nextInFocusChain()) {
            if (next == q->Q1 && !chain.isEmpty())
                break;
            if (takes_tab(next) && q->isAncestorOf(next))
                chain.append(next);
        }
        QCOMPARE(chain.indexOf(w), before);
    }

    void captions_at_every_size_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("quiz, choice question") << u"choice"_qs;
        QTest::newRow("quiz, fill-in question") << u"fill-in"_qs;
        QTest::newRow("options") << u"options"_qs;
        QTest::newRow("diagram") << u"diagram"_qs;
    }
    void captions_at_every_size()
    {
        QFETCH(QString, window);
        QWidget *w = nullptr;
        if (window == u"options") {
            QTest::mouseClick(window_of<Welcome>(window_id::welcome)->Start_Quiz, Qt::LeftButton);
            w = window_of<pick_a_quiz>(window_id::options);
        } else if (window == u"diagram") {
            const QString name = dir_.filePath(u"picture.png"_qs);
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            QVERIFY(picture.save(name));
            Diagram::show_file(name);
            w = window_of<Diagram>(window_id::diagram);
        } else {
            quest_table[1] = full_question(window == u"fill-in");
            quest *q = open_quiz();
            QVERIFY(q);
            // The widest numbers a quiz shows.
            q->show_numbers(number_text(4 * quiz_length), number_text(quiz_length));
            q->show_score(quiz_logic::score_text(quiz_length, quiz_length),
                          quiz_logic::percent_text(quiz_length, quiz_length), 0.0f, false);
            w = q;
        }
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QSize design = w->size();
        // The captions' kinds, and each frame's first line, as the design
        // size shows them.
        QHash<QString, QList<const QWidget *>> kinds;
        for (const QWidget *c : w->findChildren<QWidget *>()) {
            if (c->isVisibleTo(w) && !caption_of(c).isEmpty())
                kinds[kind_of(c)].append(c);
        }
        const QList<first_line> design_lines = first_lines(w);
        const QSize least = w->minimumSize();
        // The window can be made smaller than its design, but no smaller
        // than its minimum, where every caption is still whole and every
        // font readable (the first size below).
        QVERIFY2(least.width() < design.width() && least.height() < design.height(),
                 qPrintable(u"minimum %1 x %2"_qs.arg(least.width()).arg(least.height())));
        w->resize(least / 2);
        QTRY_COMPARE(w->size(), least);

        QList<QSize> sizes = {least, {least.width(), 1000}, {1280, least.height()}, design, {1280, 1000}};
        for (int width = least.width() + 3; width < 2 * design.width(); width += 9)
            sizes.append({width, width * design.height() / design.width()});
        for (const QSize &size : sizes) {
            w->resize(size);
            QTRY_COMPARE(w->size(), size);
            const QString at = u"%1 x %2: "_qs.arg(size.width()).arg(size.height());
            const QStringList cut = cut_captions(w);
            QVERIFY2(cut.isEmpty(), qPrintable(at + cut.join(u", ")));
            const QStringList small = unreadable(w);
            QVERIFY2(small.isEmpty(), qPrintable(at + small.join(u", ")));

            // Captions that look alike at the design size look alike here.
            for (const QList<const QWidget *> &kind : std::as_const(kinds)) {
                QStringList fonts;
                for (const QWidget *c : kind)
                    fonts.append(u"\"%1\" %2 pt"_qs.arg(caption_of(c)).arg(c->font().pointSizeF()));
                const bool one = std::all_of(kind.cbegin(), kind.cend(), [&](const QWidget *c) {
                    return c->font() == kind.first()->font();
                });
                QVERIFY2(one, qPrintable(at + fonts.join(u", ")));
            }

            // Each frame's first line stays right under the frame's caption:
            // no further below it than the design puts it, scaled as the
            // fonts are, and clear of it.
            const double factor =
                std::min(double(size.width()) / design.width(), double(size.height()) / design.height());
            const QList<first_line> lines = first_lines(w);
            QCOMPARE(lines.size(), design_lines.size());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                QCOMPARE(lines[i].control, design_lines[i].control);
                const int line = lines[i].control->fontMetrics().height();
                const double most = design_lines[i].gap * factor + line / 3.0;
                QVERIFY2(lines[i].gap >= 0 && lines[i].gap <= most,
                         qPrintable(at + u"\"%1\" %2 px below \"%3\", at most %4"_qs
                                             .arg(caption_of(lines[i].control))
                                             .arg(lines[i].gap)
                                             .arg(lines[i].frame->title())
                                             .arg(most)));
            }
        }
    }
};

QTEST_MAIN(tst_window_sizes)
#include "tst_window_sizes.moc"
