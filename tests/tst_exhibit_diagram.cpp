// The exhibit and diagram windows, driven as the quiz window's buttons drive
// them, with small files made here: the existence test, the reading of
// exhibit text, the pictures, and files that exist but cannot be shown.

#include "app/twips.h"
#include "app/window_registry.h"
#include "gui_helpers.h"
#include "quiz/diagram.h"
#include "quiz/display_box.h"
#include "quiz/exhibit.h"
#include "quiz/quest.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringConverter>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace
{

// A GIF from a four-colour palette and runs of one palette index, in rows
// from the top. Each run starts with a clear code and is coded as a
// compressor codes one colour: each code one pixel longer than the one
// before, a new table after 4,095 entries. So a run of millions of pixels
// takes a few thousand codes.
QByteArray gif_runs(int width, int height, const std::array<QRgb, 4> &palette,
                    const QList<std::pair<int, qint64>> &runs)
{
    QByteArray out("GIF89a");
    const auto u16 = [&out](int v) {
        out += char(v & 0xff);
        out += char((v >> 8) & 0xff);
    };
    u16(width);
    u16(height);
    out += char(0x81); // a global colour table of four entries
    out += char(0);
    out += char(0);
    for (QRgb c : palette) {
        out += char(qRed(c));
        out += char(qGreen(c));
        out += char(qBlue(c));
    }
    out += ',';
    u16(0);
    u16(0);
    u16(width);
    u16(height);
    out += char(0);
    out += char(2); // minimum code size: clear is 4, end is 5, the table starts at 6

    QByteArray data;
    quint32 bits = 0;
    int held = 0;
    int code_size = 3;
    const auto put = [&](int code) {
        bits |= quint32(code) << held;
        held += code_size;
        for (; held >= 8; held -= 8, bits >>= 8)
            data += char(bits & 0xff);
    };
    for (auto [index, left] : runs) {
        // The code of the run of n pixels of this index: the index itself for
        // one pixel, and entry 4 + n of the table for more.
        const auto code_of = [index](qint64 n) { return n == 1 ? index : int(4 + n); };
        qint64 next = 1; // the length of the next code
        int last = 5;    // the last entry of the table
        put(4);
        code_size = 3;
        while (left > 0) {
            if (left < next) {
                // The rest of the run, shorter than the next code. The reader
                // adds an entry for it, which may widen the clear code after it.
                put(code_of(left));
                if (++last >= (1 << code_size))
                    ++code_size;
                break;
            }
            put(code_of(next));
            left -= next++;
            if (++last >= (1 << code_size))
                ++code_size;
            if (last == 4095) {
                put(4);
                code_size = 3;
                last = 5;
                next = 1;
            }
        }
    }
    put(5);
    if (held > 0)
        data += char(bits & 0xff);
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const QByteArray block = data.mid(i, 255);
        out += char(block.size());
        out += block;
    }
    out += char(0);
    out += ';';
    return out;
}

// A GIF with one palette index per pixel.
QByteArray gif(int width, int height, const std::array<QRgb, 4> &palette, const QList<int> &pixels)
{
    QList<std::pair<int, qint64>> runs;
    for (int index : pixels)
        runs.append({index, 1});
    return gif_runs(width, height, palette, runs);
}

// An icon file holding one square 32-bit image of each given size and colour.
QByteArray ico(const QList<std::pair<int, QRgb>> &images)
{
    QByteArray out;
    const auto u16 = [](QByteArray &a, quint32 v) {
        a += char(v & 0xff);
        a += char((v >> 8) & 0xff);
    };
    const auto u32 = [&u16](QByteArray &a, quint32 v) {
        u16(a, v & 0xffff);
        u16(a, v >> 16);
    };
    u16(out, 0);
    u16(out, 1);
    u16(out, quint32(images.size()));
    QByteArray bodies;
    for (const auto &[size, colour] : images) {
        const quint32 mask_row = quint32((size + 31) / 32 * 4);
        QByteArray dib;
        u32(dib, 40);
        u32(dib, quint32(size));
        u32(dib, quint32(size * 2)); // the colour rows and the mask rows
        u16(dib, 1);
        u16(dib, 32);
        u32(dib, 0);
        u32(dib, quint32(size * size * 4) + mask_row * quint32(size));
        for (int i = 0; i < 4; ++i)
            u32(dib, 0);
        for (int i = 0; i < size * size; ++i) {
            dib += char(qBlue(colour));
            dib += char(qGreen(colour));
            dib += char(qRed(colour));
            dib += char(0xff);
        }
        dib += QByteArray(qsizetype(mask_row) * size, '\0');

        out += char(size);
        out += char(size);
        out += char(0);
        out += char(0);
        u16(out, 1);
        u16(out, 32);
        u32(out, quint32(dib.size()));
        u32(out, quint32(6 + 16 * images.size() + bodies.size()));
        bodies += dib;
    }
    return out + bodies;
}

QByteArray png(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A BMP whose header claims 16000 x 16000 pixels, a gigabyte: beyond Qt's allocation limit.
QByteArray huge_bmp()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    const qint32 side = 16000;
    for (int offset : {18, 22})
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = char((side >> (8 * i)) & 0xff);
    return bytes;
}

const std::array<QRgb, 4> four_colours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                          qRgb(255, 255, 255)};

bool centred(const QRect &frame, const QScreen *on)
{
    const QRect screen = on->geometry();
    return std::abs(frame.left() - (screen.left() + (screen.width() - frame.width()) / 2)) <= 1 &&
           std::abs(frame.top() - (screen.top() + (screen.height() - frame.height()) / 2)) <= 1;
}

bool centred(const QWidget *w)
{
    return centred(w->frameGeometry(), w->screen());
}

// A one-bit PNG: red above, blue below.
QByteArray two_colour_png(QSize size)
{
    QImage image(size, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    image.fill(0);
    for (int y = size.height() / 2; y < size.height(); ++y)
        std::fill_n(image.scanLine(y), image.bytesPerLine(), uchar(0xff));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

Exhibit *exhibit()
{
    return window_of<Exhibit>(window_id::exhibit);
}
Diagram *diagram()
{
    return window_of<Diagram>(window_id::diagram);
}

qint64 picture_key()
{
    return diagram() ? diagram()->Image1->pixmap().cacheKey() : 0;
}

// The effective user is root, who reads every file whatever its mode: for
// the unreadable-file cases act as "nobody" until the guard goes.
class as_ordinary_user
{
public:
    as_ordinary_user()
    {
        if (geteuid() != 0)
            return;
        root_ = true;
        ok_ = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~as_ordinary_user()
    {
        if (root_) {
            (void)seteuid(0);
            (void)setegid(0);
        }
    }
    as_ordinary_user(const as_ordinary_user &) = delete;
    as_ordinary_user &operator=(const as_ordinary_user &) = delete;
    bool ok() const { return !root_ || ok_; }

private:
    bool root_ = false;
    bool ok_ = false;
};

} // namespace

class tst_exhibit_diagram : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString start_dir_;

    QString path(const QString &name) const { return dir_.filePath(name); }
    QString write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture %s", qPrintable(name));
        return file.fileName();
    }

    void open_both()
    {
        Exhibit::show_file(write(QStringLiteral("shown.txt"), "shown\r\n"));
        Diagram::show_file(write(QStringLiteral("shown.png"), png({4, 3}, Qt::red)));
        QVERIFY(exhibit() && diagram());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Searchable by others, for the unreadable-file cases run as "nobody".
        QVERIFY(QFile::setPermissions(dir_.path(),
                                      QFile::permissions(dir_.path()) | QFile::ExeOther | QFile::ExeGroup));
        start_dir_ = QDir::currentPath();
    }

    void cleanup()
    {
        QDir::setCurrent(start_dir_);
        window_registry::instance().destroy_all();
    }

    // --- exhibit ---

    void exhibit_text_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shown_lines"); // lines in the box, the empty one after the last CR LF included

        QTest::newRow("empty file") << QByteArray() << QString() << 1;
        QTest::newRow("CR LF") << QByteArray("one\r\ntwo\r\n") << QStringLiteral("one\r\ntwo\r\n") << 3;
        QTest::newRow("no final line end")
            << QByteArray("one\r\ntwo") << QStringLiteral("one\r\ntwo\r\n") << 3;
        QTest::newRow("CR only") << QByteArray("one\rtwo\r") << QStringLiteral("one\r\ntwo\r\n") << 3;
        QTest::newRow("LF only: one line")
            << QByteArray("one\ntwo\n") << QStringLiteral("one\ntwo\n\r\n") << 2;
        QTest::newRow("CR before CR LF: an empty line")
            << QByteArray("one\r\r\ntwo") << QStringLiteral("one\r\n\r\ntwo\r\n") << 4;
        QTest::newRow("LF CR") << QByteArray("one\n\rtwo") << QStringLiteral("one\n\r\ntwo\r\n") << 3;
        QTest::newRow("empty lines only") << QByteArray("\r\n\r") << QStringLiteral("\r\n\r\n") << 3;
        QTest::newRow("tabs and trailing blanks kept")
            << QByteArray("\tx  \r\n") << QStringLiteral("\tx  \r\n") << 2;
        // Where the system's 8-bit code page is UTF-8, as on every current Linux.
        if (QString(QStringDecoder(QStringDecoder::System)(QByteArray("\xc3\xa9"))) == QStringLiteral(u"é")) {
            QTest::newRow("UTF-8 text") << QByteArray("caf\xc3\xa9\r\n") << QStringLiteral(u"café\r\n") << 2;
            QTest::newRow("invalid bytes replaced, lines kept")
                << QByteArray("a\xff\r\n\xc3\r\nb") << QStringLiteral(u"a\ufffd\r\n\ufffd\r\nb\r\n") << 4;
        }
    }

    void exhibit_text()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(int, shown_lines);
        modal_answerer answerer(this);

        Exhibit::show_file(write(QStringLiteral("exhibit.txt"), bytes));
        Exhibit *w = exhibit();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->Text1->text(), text);
        QCOMPARE(w->Text1->document()->blockCount(), shown_lines);
        QVERIFY(centred(w));
        QCOMPARE(w->focusWidget(), w->Command1);
        QVERIFY(answerer.boxes.isEmpty());
    }

    void exhibit_pressed_again()
    {
        const QString one = write(QStringLiteral("one.txt"), "first\r\n");
        const QString two = write(QStringLiteral("two.txt"), "second");
        Exhibit::show_file(one);
        QPointer<Exhibit> w = exhibit();
        QVERIFY(w);
        w->move(w->pos() + QPoint(60, 40));
        QVERIFY(!centred(w));

        Exhibit::show_file(one);
        QCOMPARE(exhibit(), w.data());
        QCOMPARE(w->Text1->text(), u"first\r\n");
        QVERIFY(centred(w));

        // Another exhibit empties and refills the same window.
        Exhibit::show_file(two);
        QCOMPARE(exhibit(), w.data());
        QCOMPARE(w->Text1->text(), u"second\r\n");

        // "close" only hides; the next press shows it again, centred, refilled.
        w->move(w->pos() + QPoint(60, 40));
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(exhibit(), w.data());
        QCOMPARE(w->Text1->text(), u"second\r\n");
        Exhibit::show_file(one);
        QVERIFY(w->isVisible());
        QVERIFY(centred(w));
        QCOMPARE(w->Text1->text(), u"first\r\n");

        // Its close box unloads it: the next press starts a new window.
        QVERIFY(w->close());
        QVERIFY(!exhibit());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
        Exhibit::show_file(two);
        QVERIFY(exhibit());
        QCOMPARE(exhibit()->Text1->text(), u"second\r\n");
    }

    // A window manager puts a new window where it is when it first shows:
    // it must be centred by then, not only afterwards.
    void exhibit_centred_before_it_shows()
    {
        struct show_watch : QObject {
            QList<QRect> shown_at;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (e->type() == QEvent::Show && qobject_cast<Exhibit *>(o))
                    shown_at.append(static_cast<QWidget *>(o)->frameGeometry());
                return false;
            }
        } watch;
        qApp->installEventFilter(&watch);
        const QString name = write(QStringLiteral("first.txt"), "first\r\n");
        Exhibit::show_file(name);
        QTest::mouseClick(exhibit()->Command1, Qt::LeftButton);
        exhibit()->move(exhibit()->pos() + QPoint(60, 40));
        Exhibit::show_file(name); // hidden by "close" and moved: shown again centred
        qApp->removeEventFilter(&watch);
        QCOMPARE(watch.shown_at.size(), 2);
        for (const QRect &at : watch.shown_at)
            QVERIFY2(centred(at, exhibit()->screen()), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }

    // A minimised window comes back on its button: in front, active; the
    // exhibit window centred, the diagram window where it was.
    void minimised_window_comes_back_data()
    {
        QTest::addColumn<bool>("is_exhibit");
        QTest::newRow("exhibit") << true;
        QTest::newRow("diagram") << false;
    }
    void minimised_window_comes_back()
    {
        QFETCH(bool, is_exhibit);
        const QString name = is_exhibit ? write(QStringLiteral("min.txt"), "x\r\n")
                                        : write(QStringLiteral("min.png"), png({2, 2}, Qt::red));
        const auto press = [&] { return is_exhibit ? Exhibit::show_file(name) : Diagram::show_file(name); };
        QVERIFY(press());
        QWidget *w = is_exhibit ? static_cast<QWidget *>(exhibit()) : diagram();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QPoint moved = w->pos() + QPoint(37, 41);
        w->move(moved);
        w->showMinimized();
        QVERIFY(w->isMinimized());

        QVERIFY(press());
        QVERIFY(w->isVisible());
        QVERIFY(!w->isMinimized());
        QVERIFY(QTest::qWaitForWindowActive(w));
        if (is_exhibit)
            QVERIFY(centred(w));
        else
            QCOMPARE(w->pos(), moved);
    }

    void exhibit_box_passes_focus()
    {
        Exhibit::show_file(write(QStringLiteral("focus.txt"), "x"));
        Exhibit *w = exhibit();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QTest::mouseClick(w->Text1->viewport(), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        QTest::keyClick(w, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->Command1);
        // The box is not read-only: text can be put in, but the focus never stays.
        QVERIFY(!w->Text1->isReadOnly());
    }

    void exhibit_large_file()
    {
        // 5 MB in short CR LF lines, and the same as one LF-only line.
        QByteArray lines;
        const QByteArray line = QByteArray(48, 'x') + "\r\n";
        while (lines.size() < 5 * 1024 * 1024)
            lines += line;
        QByteArray one_line = lines;
        one_line.replace("\r\n", "\n");

        for (const QByteArray &bytes : {lines, one_line}) {
            const QString name = write(QStringLiteral("large.txt"), bytes);
            QElapsedTimer clock;
            clock.start();
            Exhibit::show_file(name);
            QVERIFY(exhibit());
            exhibit()->repaint();
            const qint64 spent = clock.elapsed();
            QCOMPARE(exhibit()->Text1->text().size(),
                     bytes.endsWith("\r\n") ? bytes.size() : bytes.size() + 2);
            // Quadratic appends would take minutes here; allow slow builds plenty.
            QVERIFY2(spent < 20000, qPrintable(QStringLiteral("took %1 ms").arg(spent)));
        }
    }

    // Word wrap spends time with the square of an unbroken run: a text with
    // very long runs wraps anywhere, and is still shown whole and wrapped.
    void exhibit_long_runs_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("anywhere");

        QByteArray words;
        while (words.size() < 200'000)
            words += "word ";
        QTest::newRow("words") << words << false;
        QTest::newRow("a 2,000-character run among words") << QByteArray(2000, 'x') + ' ' + words << false;
        QByteArray lines;
        for (int i = 0; i < 4000; ++i)
            lines += QByteArray(150, 'x') + "\r\n";
        QTest::newRow("short lines without blanks") << lines << false;
        QTest::newRow("one run of 20,000") << QByteArray(20'000, 'x') + ' ' + words << true;
        QByteArray runs;
        for (int i = 0; i < 300; ++i)
            runs += QByteArray(1000, 'x') + ' ';
        QTest::newRow("300 runs of 1,000") << runs << true;
        // A no-break space glues its neighbours together (UTF-8 as the system's code page).
        if (QString(QStringDecoder(QStringDecoder::System)(QByteArray("\xc2\xa0"))) ==
            QStringLiteral(u"\u00a0"))
            QTest::newRow("a run joined by no-break spaces")
                << QByteArray("x\xc2\xa0").repeated(10'000) << true;
    }

    void exhibit_long_runs()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, anywhere);

        Exhibit::show_file(write(QStringLiteral("runs.txt"), bytes));
        Exhibit *w = exhibit();
        QVERIFY(w);
        w->repaint();
        QCOMPARE(w->Text1->wordWrapMode(),
                 anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Whole, and wrapped at the box's width.
        const QString shown = display_box::shown_text(w->Text1->text());
        QCOMPARE(w->Text1->toPlainText().size(), shown.size());
        const QTextBlock block = w->Text1->document()->firstBlock();
        w->Text1->document()->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout *first = block.layout();
        QVERIFY(first->lineCount() > 1);
        for (int i = 0; i < first->lineCount(); ++i)
            QVERIFY(first->lineAt(i).naturalTextWidth() <= w->Text1->viewport()->width());

        // The next file of ordinary text gets word wrap again.
        Exhibit::show_file(write(QStringLiteral("words.txt"), "some words\r\n"));
        QCOMPARE(w->Text1->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(w->Text1->toPlainText(), u"some words\n");
    }

    // --- diagram ---

    void diagram_picture_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("top_left");
        QTest::addColumn<QColor>("bottom_right"); // not looked at when invalid

        // 4 x 2: red green blue white / white blue green red
        QTest::newRow("GIF") << QStringLiteral("picture.gif")
                             << gif(4, 2, four_colours, {0, 1, 2, 3, 3, 2, 1, 0}) << QSize(4, 2)
                             << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("PNG") << QStringLiteral("picture.png") << png({3, 5}, Qt::blue) << QSize(3, 5)
                             << QColor(Qt::blue) << QColor(Qt::blue);
        QTest::newRow("GIF content under another suffix")
            << QStringLiteral("picture.dat") << gif(2, 2, four_colours, {1, 1, 1, 2}) << QSize(2, 2)
            << QColor(Qt::green) << QColor(Qt::blue);
        QTest::newRow("bare name in the current directory")
            << QStringLiteral("bare.gif") << gif(2, 1, four_colours, {2, 3}) << QSize(2, 1)
            << QColor(Qt::blue) << QColor(Qt::white);
        QTest::newRow("PNG named .gif") << QStringLiteral("png.gif") << png({3, 5}, Qt::green) << QSize(3, 5)
                                        << QColor(Qt::green) << QColor(Qt::green);
        // Cut after the first row's codes: the part that is there is shown.
        QTest::newRow("truncated GIF")
            << QStringLiteral("truncated.gif") << gif(4, 2, four_colours, {0, 1, 2, 3, 3, 2, 1, 0}).left(40)
            << QSize(4, 2) << QColor(Qt::red) << QColor();
        // 256 MB decoded, twice Qt's limit: shown scaled down to the box, red above, blue below.
        QTest::newRow("GIF beyond Qt's decoding limit")
            << QStringLiteral("large.gif")
            << gif_runs(8000, 8000, four_colours, {{0, 8000 * 4000}, {2, 8000 * 4000}})
            << twips::size(8415, 4935) << QColor(Qt::red) << QColor(Qt::blue);
        // A few kilobytes on disk, but Qt's PNG reader decodes it whole before scaling it down.
        QTest::newRow("one-bit PNG beyond Qt's decoding limit")
            << QStringLiteral("large.png") << two_colour_png({8000, 8000}) << twips::size(8415, 4935)
            << QColor(Qt::red) << QColor(Qt::blue);
    }

    void diagram_picture()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QColor, top_left);
        QFETCH(QColor, bottom_right);
        modal_answerer answerer(this);
        const int limit = QImageReader::allocationLimit();

        const QString full = write(name, bytes);
        QString pressed = full;
        if (name.startsWith(QLatin1String("bare"))) {
            QDir::setCurrent(dir_.path());
            pressed = name;
        }
        Diagram::show_file(pressed);
        QVERIFY(answerer.boxes.isEmpty());
        QCOMPARE(QImageReader::allocationLimit(), limit);
        Diagram *w = diagram();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->focusWidget(), w->Command1);
        // The picture as read, stretched by the box to the box's design size.
        const QImage picture = w->Image1->pixmap().toImage();
        QCOMPARE(picture.size(), size);
        QCOMPARE(picture.pixelColor(0, 0), top_left);
        if (bottom_right.isValid())
            QCOMPARE(picture.pixelColor(size.width() - 1, size.height() - 1), bottom_right);
        QVERIFY(w->Image1->hasScaledContents());
        QCOMPARE(w->Image1->geometry(), twips::rect(120, 120, 8415, 4935));
        QCOMPARE(w->Command1->geometry(), twips::rect(3360, 5160, 2055, 375));
    }

    void diagram_icon_nearest_large_size()
    {
        const int large = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
        const QList<std::pair<int, QRgb>> images = {{large * 2, qRgb(255, 0, 0)},
                                                    {large / 2, qRgb(0, 255, 0)},
                                                    {large, qRgb(0, 0, 255)},
                                                    {large + large / 2, qRgb(255, 255, 0)}};
        for (const QString &suffix : {QStringLiteral("ico"), QStringLiteral("cur")}) {
            QByteArray bytes = ico(images);
            if (suffix == QLatin1String("cur"))
                bytes[2] = 2; // the resource type of a cursor file
            Diagram::show_file(write(QStringLiteral("several.") + suffix, bytes));
            QVERIFY(diagram());
            const QImage picture = diagram()->Image1->pixmap().toImage();
            QCOMPARE(picture.size(), QSize(large, large));
            QCOMPARE(picture.pixelColor(0, 0), QColor(0, 0, 255));
        }
    }

    void diagram_stays_where_it_was()
    {
        const QString one = write(QStringLiteral("one.png"), png({2, 2}, Qt::red));
        const QString two = write(QStringLiteral("two.png"), png({2, 2}, Qt::green));
        Diagram::show_file(one);
        QPointer<Diagram> w = diagram();
        QVERIFY(w);
        const QPoint moved = w->pos() + QPoint(37, 41);
        w->move(moved);

        // Another picture replaces the first in the same window, in the same place.
        Diagram::show_file(two);
        QCOMPARE(diagram(), w.data());
        QCOMPARE(w->pos(), moved);
        QCOMPARE(w->Image1->pixmap().toImage().pixelColor(0, 0), QColor(Qt::green));

        // "Close" only hides; shown again it keeps its place.
        QTest::mouseClick(w->Command1, Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(diagram(), w.data());
        Diagram::show_file(one);
        QVERIFY(w->isVisible());
        QCOMPARE(w->pos(), moved);
        QCOMPARE(w->Image1->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));

        // Closed by the program ("&NEXT ->"), the next press makes a new window.
        window_registry::instance().close_by_program(window_id::diagram);
        QVERIFY(!diagram());
        Diagram::show_file(two);
        QVERIFY(diagram());
        QVERIFY(diagram() != w.data());
    }

    void diagram_follows_window_size()
    {
        Diagram::show_file(write(QStringLiteral("size.png"), png({2, 2}, Qt::red)));
        Diagram *w = diagram();
        QVERIFY(w);
        w->resize(twips::size(8730 * 2, 5595 * 2));
        QCoreApplication::sendPostedEvents();
        const QRect image = w->Image1->geometry();
        const QRect wanted = twips::rect(240, 240, 8415 * 2, 4935 * 2);
        QVERIFY2((image.topLeft() - wanted.topLeft()).manhattanLength() <= 2 &&
                     std::abs(image.width() - wanted.width()) <= 2 &&
                     std::abs(image.height() - wanted.height()) <= 2,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(image.x())
                                .arg(image.y())
                                .arg(image.width())
                                .arg(image.height())));
        QVERIFY(w->Command1->geometry().bottom() < w->height());
    }

    // --- both: what counts as missing, and files that cannot be shown ---

    void missing_does_nothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no such file") << QStringLiteral("absent.gif");
        QTest::newRow("directory") << QStringLiteral("folder.gif");
        QTest::newRow("FIFO") << QStringLiteral("pipe.gif");
        QTest::newRow("hidden file") << QStringLiteral(".hidden.gif");
        QTest::newRow("symbolic link to itself") << QStringLiteral("loop.gif");
        QTest::newRow("symbolic link to nothing") << QStringLiteral("dangling.gif");
        QTest::newRow("device") << QStringLiteral("/dev/null");
        QTest::newRow("empty name") << QString();
    }

    void missing_does_nothing()
    {
        QFETCH(QString, name);
        QDir(dir_.path()).mkdir(QStringLiteral("folder.gif"));
        const QString fifo = path(QStringLiteral("pipe.gif"));
        if (!QFileInfo::exists(fifo))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
        write(QStringLiteral(".hidden.gif"), gif(1, 1, four_colours, {0}));
        for (const auto &[link, target] :
             {std::pair{"loop.gif", "loop.gif"}, {"dangling.gif", "absent.gif"}}) {
            const QByteArray at = QFile::encodeName(path(QString::fromLatin1(link)));
            if (!QFileInfo(path(QString::fromLatin1(link))).isSymLink())
                QCOMPARE(::symlink(target, at.constData()), 0);
        }
        const QString pressed = name.isEmpty() || name.startsWith(u'/') ? name : path(name);
        modal_answerer answerer(this);

        // Nothing loaded: nothing opens.
        Exhibit::show_file(pressed);
        Diagram::show_file(pressed);
        QVERIFY(!exhibit() && !diagram());

        // Loaded, one of them hidden: both keep their contents and their state.
        open_both();
        QTest::mouseClick(exhibit()->Command1, Qt::LeftButton);
        const QString text = exhibit()->Text1->text();
        const qint64 picture = picture_key();
        Exhibit::show_file(pressed);
        Diagram::show_file(pressed);
        QVERIFY(!exhibit()->isVisible());
        QCOMPARE(exhibit()->Text1->text(), text);
        QVERIFY(diagram()->isVisible());
        QCOMPARE(picture_key(), picture);
        QVERIFY(answerer.boxes.isEmpty());
    }

    void bad_file_data()
    {
        QTest::addColumn<bool>("is_exhibit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("unreadable");
        QTest::addColumn<QString>("reason");  // empty: what Qt's reader says of the file
        QTest::addColumn<QString>("warning"); // a warning Qt logs at each press

        const QByteArray good_gif = gif(2, 2, four_colours, {0, 1, 2, 3});
        QTest::newRow("exhibit, no permission") << true << QStringLiteral("locked.txt") << QByteArray("x\r\n")
                                                << true << QStringLiteral("Permission denied") << QString();
        QTest::newRow("exhibit, read error") << true << QStringLiteral("/proc/self/mem") << QByteArray()
                                             << false << QStringLiteral("Input/output error") << QString();
        QTest::newRow("diagram, no permission") << false << QStringLiteral("locked.gif") << good_gif << true
                                                << QStringLiteral("Permission denied") << QString();
        QTest::newRow("diagram, corrupt GIF")
            << false << QStringLiteral("corrupt.gif") << good_gif.left(13) + QByteArray(40, '\x5a') << false
            << QString() << QString();
        QTest::newRow("diagram, text named .gif")
            << false << QStringLiteral("text.gif") << QByteArray("not a picture\r\n") << false << QString()
            << QString();
        QTest::newRow("diagram, empty file") << false << QStringLiteral("empty.gif") << QByteArray() << false
                                             << QStringLiteral("The file is empty.") << QString();
        QTest::newRow("diagram, too large to decode even for scaling down")
            << false << QStringLiteral("huge.bmp") << huge_bmp() << false
            << QStringLiteral(u"The picture is 16000 \u00d7 16000 pixels, too large to show.") << QString();
        QTest::newRow("diagram, read error") << false << QStringLiteral("/proc/self/mem") << QByteArray()
                                             << false << QStringLiteral("Input/output error") << QString();
    }

    void bad_file()
    {
        QFETCH(bool, is_exhibit);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, unreadable);
        QFETCH(QString, reason);
        QFETCH(QString, warning);

        QString file = name;
        if (!name.startsWith(u'/')) {
            file = write(name, bytes);
            if (unreadable)
                QVERIFY(QFile::setPermissions(file, {}));
        } else if (!QFileInfo(name).isFile()) {
            QSKIP("this system has no /proc/self/mem");
        }
        const auto press = [&] {
            if (!warning.isEmpty())
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
            if (is_exhibit)
                Exhibit::show_file(file);
            else
                Diagram::show_file(file);
        };
        const auto press_as_reader = [&] {
            if (!unreadable) {
                press();
                return true;
            }
            as_ordinary_user guard;
            if (!guard.ok())
                return false;
            press();
            return true;
        };
        const QString title = is_exhibit ? QStringLiteral("Exhibit") : QStringLiteral("Diagram");
        // Qt's own reason, where the test cannot know it in advance.
        if (reason.isEmpty()) {
            QImageReader reader(file);
            QVERIFY(reader.read().isNull());
            reason = reader.errorString();
        }
        modal_answerer answerer(this);
        // The boxes belong to the quiz window, whose buttons open the files.
        const QWidget *quiz = quest::load();

        // Nothing loaded: a box, and no window.
        if (!press_as_reader())
            QSKIP("cannot act as an ordinary user to make a file unreadable");
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(!exhibit() && !diagram());

        // Both windows showing something: a box, and both keep what they show.
        open_both();
        const QString text = exhibit()->Text1->text();
        const qint64 picture = picture_key();
        const QPoint exhibit_at = exhibit()->pos() + QPoint(30, 30);
        exhibit()->move(exhibit_at);
        QVERIFY(press_as_reader());
        QCOMPARE(answerer.boxes.size(), 2);
        QCOMPARE(exhibit()->Text1->text(), text);
        QCOMPARE(exhibit()->pos(), exhibit_at);
        QCOMPARE(picture_key(), picture);
        QVERIFY(exhibit()->isVisible() && diagram()->isVisible());

        for (const modal_answerer::seen &box : answerer.boxes) {
            QCOMPARE(box.title, title);
            QCOMPARE(box.parent, quiz);
            QVERIFY2(box.text.contains(QDir::toNativeSeparators(file)), qPrintable(box.text));
            QVERIFY2(!reason.isEmpty() && box.text.contains(reason), qPrintable(box.text));
        }
    }

    // The pictures the question bank names, read as the program reads them
    // from the folder it runs in.
    void bank_pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("77.gif") << QStringLiteral("77.gif");
        QTest::newRow("196.gif") << QStringLiteral("196.gif");
    }

    void bank_pictures()
    {
        QFETCH(QString, name);
        const QDir assets(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../assets"));
        if (!assets.exists(name))
            QSKIP("the bank's picture is not there yet");
        QDir::setCurrent(assets.path());
        modal_answerer answerer(this);
        Diagram::show_file(name);
        QVERIFY(answerer.boxes.isEmpty());
        QVERIFY(diagram());
        QCOMPARE(diagram()->Image1->pixmap().size(), QImageReader(name).size());
        QVERIFY(!diagram()->Image1->pixmap().isNull());
    }
};

QTEST_MAIN(tst_exhibit_diagram)
#include "tst_exhibit_diagram.moc"
