#include "diagram.h"

#include "app/design_layout.h"
#include "app/twips.h"
#include "app/window_registry.h"
#include "exhibit_file.h"
#include "message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace
{

// A file that exists but holds no picture Qt can read: say so, and change nothing else.
void report_unreadable(const QString &name, const QString &reason)
{
    message_box(window_registry::instance().find(window_id::quiz), QMessageBox::Warning,
                QStringLiteral("Diagram"),
                QStringLiteral("The diagram file \"%1\" cannot be shown:\n%2")
                    .arg(QDir::toNativeSeparators(name), reason));
}

// An icon or cursor file holds several images: take the one nearest the
// system's large icon size. Every other picture loads unchanged.
void pick_icon_image(QImageReader &reader)
{
    const QByteArray format = reader.format();
    if (format != "ico" && format != "cur")
        return;
    const int count = reader.imageCount();
    if (count < 2)
        return;
    const int wanted = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    int best = 0;
    int best_distance = -1;
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i))
            continue;
        const QSize size = reader.size();
        const int distance = std::abs(size.width() - wanted) + std::abs(size.height() - wanted);
        if (best_distance < 0 || distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    reader.jumpToImage(best);
}

// Qt refuses to decode a picture whose full size passes its allocation limit
// (128 MB unless changed). Such a picture is decoded scaled down to the
// picture box instead: the box stretches every picture to its own size, so
// it looks as it would have. Most formats can only scale a picture after
// decoding it whole, so the limit is raised for that, up to this much.
constexpr qint64 largest_full_picture = qint64(512) << 20;

// Whether Qt's reader of this format decodes a picture straight to a smaller
// size. Only the JPEG reader does. The PNG reader says that it can, but it
// decodes the whole picture first, and its scaling turns a one-bit picture
// black; the others cannot scale at all.
bool decodes_scaled(const QByteArray &format)
{
    return format == "jpeg" || format == "jpg";
}

// The memory a decoding of the whole picture takes, or 0 when the reader
// cannot tell its size beforehand.
qint64 full_picture_bytes(const QImageReader &reader)
{
    const QSize size = reader.size();
    if (size.isEmpty())
        return 0;
    const int bits = std::max<int>(QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel(), 32);
    return qint64(size.width()) * size.height() * (bits / 8);
}

// Qt's allocation limit for image decoding, raised for one reading.
class allocation_limit_raised
{
public:
    explicit allocation_limit_raised(qint64 bytes) : old_(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(int((bytes >> 20) + 1));
    }
    ~allocation_limit_raised() { QImageReader::setAllocationLimit(old_); }
    allocation_limit_raised(const allocation_limit_raised &) = delete;
    allocation_limit_raised &operator=(const allocation_limit_raised &) = delete;

private:
    int old_;
};

} // namespace

Diagram::Diagram()
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QStringLiteral("Diagram"));
    setFont(design_font(face::sans, 8.25));
    ReSize1 = new design_layout(this, QSizeF(8730, 5595));

    // No border; the picture is stretched to the box whatever its proportions.
    Image1 = new QLabel;
    Image1->setScaledContents(true);
    Image1->setMinimumSize(0, 0);
    ReSize1->place(Image1, {120, 120, 8415, 4935});

    Command1 = new QPushButton(QStringLiteral("Close"));
    Command1->setAutoDefault(true); // Enter presses it while it has the focus; it is not the default
    ReSize1->place(Command1, {3360, 5160, 2055, 375});

    resize(twips::size(8730, 5595));
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

bool Diagram::show_file(const QString &name)
{
    if (!exhibit_file_exists(name))
        return false;

    // The picture is read before the window is touched, so a bad file
    // leaves the window and its picture as they were.
    QImage picture;
    {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            report_unreadable(name, file.errorString());
            return false;
        }
        QImageReader reader(&file);
        pick_icon_image(reader);
        std::optional<allocation_limit_raised> raised;
        QSize scale_to; // after decoding; empty: as decoded
        const qint64 full = full_picture_bytes(reader);
        if (QImageReader::allocationLimit() > 0 && full > qint64(QImageReader::allocationLimit()) << 20) {
            const auto *shown = window_registry::instance().find_as<Diagram>(window_id::diagram);
            const QSize box =
                shown && !shown->Image1->size().isEmpty() ? shown->Image1->size() : twips::size(8415, 4935);
            if (decodes_scaled(reader.format())) {
                reader.setScaledSize(box);
            } else if (full > largest_full_picture) {
                report_unreadable(name, QStringLiteral("The picture is %1 \u00d7 %2 pixels, too large to show.")
                                            .arg(reader.size().width())
                                            .arg(reader.size().height()));
                return false;
            } else {
                raised.emplace(full);
                scale_to = box;
            }
        }
        if (!reader.read(&picture)) {
            // The reader takes a file it could not read for one in a format
            // it does not know: try the file itself for the real reason.
            QString reason = reader.errorString();
            if (file.seek(0) && file.read(1).isEmpty()) {
                reason = file.error() != QFileDevice::NoError ? file.errorString()
                                                              : QStringLiteral("The file is empty.");
            }
            report_unreadable(name, reason);
            return false;
        }
        if (!scale_to.isEmpty()) {
            // From a 32-bit copy: Qt shrinks a one-bit picture to black otherwise.
            const QImage::Format full_colour =
                picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
            picture = picture.convertToFormat(full_colour)
                          .scaled(scale_to, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }

    window_registry &registry = window_registry::instance();
    auto *window = registry.find_as<Diagram>(window_id::diagram);
    if (!window) {
        window = new Diagram;
        registry.loaded(window_id::diagram, window);
    } else if (QWindow *handle = window->windowHandle(); handle && window->isHidden()) {
        // Hidden by "Close": Qt would map it again without a place of its
        // own, and a window manager would then put it where it puts new
        // windows. Ask for the place where the user left it.
        handle->setPosition(handle->position());
    }
    // Never centred: a new window opens where the window system puts it, a
    // hidden or minimised one where it was.
    show_in_front(window);
    window->Command1->setFocus(Qt::OtherFocusReason);
    window->Image1->setPixmap(QPixmap::fromImage(std::move(picture)));
    window->repaint();
    return true;
}

void Diagram::closeEvent(QCloseEvent *event)
{
    event->accept();
    window_registry::instance().closing(window_id::diagram);
}
