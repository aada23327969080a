// The program's own controls: the toggle button behind the choices, the
// resizing layout, and the display box.

#include "app/design_layout.h"
#include "app/twips.h"
#include "quiz/display_box.h"
#include "quiz/toggle_button.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

// Qt Test runs each private slot as one test, and a slot with a _data partner runs once for each
// row that partner adds.
class tst_controls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void toggle_presses_turn_it_over()
    {
        QWidget window;
        toggle_button a(QStringLiteral("A>"), &window);
        toggle_button b(QStringLiteral("B>"), &window);
        // Placed below a so the two buttons do not cover each other in the shown window.
        b.move(0, 40);
        window.show();
        // Mouse and key events need the window on screen, so the test waits until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(&a, Qt::LeftButton);
        QVERIFY(a.value());
        QTest::mouseClick(&b, Qt::LeftButton); // any number may be down
        QVERIFY(a.value() && b.value());
        a.setFocus();
        // a is down after the click, so this first Space turns it up and the next one turns it
        // down again.
        QTest::keyClick(&a, Qt::Key_Space);
        QVERIFY(!a.value());
        QTest::keyClick(&a, Qt::Key_Space);
        QVERIFY(a.value());
        // Return does not turn the button over: a stays down from the Space before.
        QTest::keyClick(&a, Qt::Key_Return); // only a press turns it over
        QVERIFY(a.value());
    }

    // set_value changes the state without emitting toggled or clicked, so setting the value from
    // code does not look like a user's press.
    void setting_the_value_raises_nothing()
    {
        toggle_button a(QStringLiteral("A>"));
        QSignalSpy toggled(&a, &QAbstractButton::toggled);
        QSignalSpy clicked(&a, &QAbstractButton::clicked);
        a.set_value(true);
        QVERIFY(a.value());
        a.set_value(false);
        QVERIFY(!a.value());
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(clicked.count(), 0);
    }

    void layout_scales_design_rectangles_data()
    {
        QTest::addColumn<QSize>("window");
        // Each row gives the window's size in pixels. The design area is 6000 x 3000 twips: the
        // same size, then twice as wide, then nine tenths as high.
        QTest::newRow("design size") << twips::size(6000, 3000);
        QTest::newRow("twice as wide") << QSize(twips::to_px(12000), twips::to_px(3000));
        QTest::newRow("a tenth lower") << QSize(twips::to_px(6000), twips::to_px(2700));
    }
    void layout_scales_design_rectangles()
    {
        QFETCH(QSize, window);
        QWidget w;
        // The layout takes w as its parent. Rectangles are placed in twips of the 6000 x 3000
        // design area.
        auto *layout = new design_layout(&w, QSizeF(6000, 3000));
        auto *left = new QPushButton(QStringLiteral("left"));
        auto *right = new QPushButton(QStringLiteral("right"));
        // left is the top-left quarter and right the bottom-right quarter, so at any size left is
        // half the window each way and right ends on its last pixel.
        layout->place(left, {0, 0, 3000, 1500});
        layout->place(right, {3000, 1500, 3000, 1500});
        w.resize(window);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.size(), window);
        // In the "twice as wide" row, the window is twice the design width, and left still takes
        // exactly half of it. Integer halves keep odd sizes exact.
        QCOMPARE(left->geometry(), QRect(0, 0, window.width() / 2, window.height() / 2));
        QCOMPARE(right->geometry().bottomRight(), QPoint(window.width() - 1, window.height() - 1));
        // QRect::right() is left + width - 1, so adding 1 gives the next column: there is no gap
        // and no overlap.
        QCOMPARE(left->geometry().right() + 1, right->geometry().left()); // neighbours stay flush
        // A rectangle changed by code is kept through the next resize.
        layout->set_design_rect(left, {0, 0, 1500, 750});
        // The new 1500 x 750 rectangle is a quarter of the design area each way. In a window twice
        // the size, that equals half of the original window.
        w.resize(window * 2);
        // QTRY_COMPARE polls, because the resize and the relayout reach the widgets through
        // events.
        QTRY_COMPARE(left->size(), QSize(window.width() / 2, window.height() / 2));
    }

    void layout_scales_fonts_data()
    {
        // The rows show that fonts scale by the smaller of the two ratios: 2 and 1 give 1, and 0.9
        // and 1.25 give 0.9.
        QTest::addColumn<double>("wide"); // times the design width
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("factor"); // the fonts' scale
        QTest::newRow("twice as large") << 2.0 << 2.0 << 2.0;
        QTest::newRow("twice as wide") << 2.0 << 1.0 << 1.0;
        QTest::newRow("three times as high") << 1.0 << 3.0 << 1.0;
        // Smaller, down to where the 8.25 pt font is still readable.
        QTest::newRow("a tenth lower") << 1.0 << 0.9 << 0.9;
        QTest::newRow("wider, lower") << 1.5 << 0.9 << 0.9;
        QTest::newRow("narrower, higher") << 0.9 << 1.25 << 0.9;
    }
    void layout_scales_fonts()
    {
        QFETCH(double, wide);
        QFETCH(double, high);
        QFETCH(double, factor);
        const QSize design = twips::size(6000, 3000);
        const QSize size(int(std::lround(design.width() * wide)), int(std::lround(design.height() * high)));
        QWidget w;
        // The button has no font of its own, so it inherits this 8.25 pt font. The label gets its
        // own 12 pt bold font.
        w.setFont(design_font(face::sans, 8.25));
        auto *layout = new design_layout(&w, QSizeF(6000, 3000));
        auto *own = new QLabel(QStringLiteral("a"));
        own->setFont(design_font(face::sans, 12, true));
        layout->place(own, {0, 0, 3000, 1500});
        auto *inherited = new QPushButton(QStringLiteral("b"));
        layout->place(inherited, {3000, 1500, 3000, 1500});
        w.resize(design);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Point sizes, boldness and family of both controls, as text.
        const auto fonts = [&] {
            // All five values go into one string, so a failure shows every one of them at once.
            return QStringLiteral("%1 %2 %3 %4 %5")
                .arg(own->font().pointSizeF())
                .arg(inherited->font().pointSizeF())
                .arg(own->font().bold() ? u"bold" : u"plain")
                .arg(inherited->font().bold() ? u"bold" : u"plain")
                .arg(own->font().family());
        };
        const auto design_fonts = [&](double times, double own_points) {
            // The family comes from an unscaled design font, so scaling must keep the face::sans
            // family.
            return QStringLiteral("%1 %2 bold plain %3")
                .arg(own_points * times)
                .arg(8.25 * times)
                .arg(design_font(face::sans, 12).family());
        };
        w.resize(size);
        QTRY_COMPARE(w.size(), size);
        // In "a tenth lower", this expects 10.8 (12 x 0.9) and 7.425 (8.25 x 0.9), bold and plain.
        QCOMPARE(fonts(), design_fonts(factor, 12));
        // Back and forth: each size starts from the design fonts again.
        for (int i = 0; i < 3; ++i) {
            // Repeating the round trip would show drift if each resize scaled the current font
            // instead of the design font.
            w.resize(design);
            QTRY_COMPARE(w.size(), design);
            QCOMPARE(fonts(), design_fonts(1.0, 12));
            w.resize(size);
            QTRY_COMPARE(w.size(), size);
        }
        QCOMPARE(fonts(), design_fonts(factor, 12));
        // A font code sets later is that control's design font from then on.
        own->setFont(design_font(face::sans, 9.75, true));
        // No resize is needed: a font set while the window is scaled is scaled at once, to 9.75 x
        // factor.
        QCOMPARE(fonts(), design_fonts(factor, 9.75));
        w.resize(design);
        QTRY_COMPARE(w.size(), design);
        // Back at the design size, the label's design font is now 9.75, not 12.
        QCOMPARE(fonts(), design_fonts(1.0, 9.75));
    }

    // However small the window is made, no font goes below 7 pt: the window
    // shrinks until its smallest font is there, all fonts together.
    void layout_keeps_fonts_readable_data()
    {
        QTest::addColumn<double>("points"); // the smaller of the two design fonts
        QTest::newRow("8.25 pt and 12 pt") << 8.25;
        QTest::newRow("9.75 pt and 12 pt") << 9.75;
    }
    void layout_keeps_fonts_readable()
    {
        QFETCH(double, points);
        QWidget w;
        w.setFont(design_font(face::sans, 8.25));
        auto *layout = new design_layout(&w, QSizeF(6000, 3000));
        // Boxes with room to spare: only the fonts hold the window back.
        auto *small = new QPushButton(QStringLiteral("Question#"));
        small->setFont(design_font(face::sans, points));
        // Both rectangles are roomy enough for their text, so only the 7 pt floor limits the
        // shrinking.
        layout->place(small, {600, 600, 2400, 750});
        auto *large = new QLabel(QStringLiteral("a"));
        large->setFont(design_font(face::sans, 12));
        layout->place(large, {3000, 1500, 1500, 750});
        const QSize design = twips::size(6000, 3000);
        w.resize(design);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // One tenth of the design size is far below what the layout allows, so the window stops at
        // its minimum size.
        w.resize(design / 10);
        QTRY_COMPARE(w.size(), w.minimumSize());
        QVERIFY(w.width() < design.width());
        const double least = small->font().pointSizeF();
        // The smallest font must land at 7 pt but within 3% above it, so the window stops at the
        // limit and not earlier. For the 8.25 row the scale is about 7 / 8.25, or 0.85.
        QVERIFY2(least >= 7.0 && least < 7.0 * 1.03, qPrintable(QString::number(least)));
        // The label scales by the same factor. For the 8.25 row that is about 12 x 0.85, or 10.2
        // pt.
        QCOMPARE(large->font().pointSizeF() / 12, least / points);
    }

    void display_box_text_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        // text() keeps the string as it was set, while the shown text turns CR LF into a line
        // break and a lone CR or LF into a blank. So in CR CR LF, the first CR becomes a blank.
        QTest::newRow("CR LF") << u"a\r\nb\r\n"_qs << u"a\nb\n"_qs;
        QTest::newRow("lone LF") << u"a\nb"_qs << u"a b"_qs;
        QTest::newRow("lone CR") << u"a\rb"_qs << u"a b"_qs;
        QTest::newRow("CR CR LF") << u"a\r\r\nb"_qs << u"a \nb"_qs;
    }
    void display_box_text()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        display_box box;
        box.set_text(text);
        QCOMPARE(box.text(), text);
        QCOMPARE(box.toPlainText(), shown);
    }

    void display_box_hands_the_focus_on()
    {
        QWidget w;
        auto *box = new display_box(&w);
        auto *button = new QPushButton(QStringLiteral("Close"), &w);
        button->move(0, 100);
        // When the box is given the focus, it hands the focus on to this button.
        box->pass_focus_to(button);
        w.show();
        // Focus changes only take effect in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        box->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), button);
        button->setFocus();
        // Shift+Tab from the button, with the box as the only other widget, leaves the focus on
        // the button.
        QTest::keyClick(button, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), button);
    }
};

// QTEST_MAIN writes main(), which creates the application and runs every slot. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_controls)
#include "tst_controls.moc"
