#include "twips.h"

#include "shared_state.h"

#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

namespace twips {

double pixels_per_twip()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

int to_px(double t)
{
    return static_cast<int>(std::lround(t * pixels_per_twip()));
}

double from_px(double px)
{
    return px / pixels_per_twip();
}

QRect rect(double left, double top, double width, double height)
{
    return QRect(to_px(left), to_px(top), to_px(width), to_px(height));
}

QSize size(double width, double height)
{
    return QSize(to_px(width), to_px(height));
}

} // namespace twips

namespace {

QString first_family(std::initializer_list<const char *> candidates, QFontDatabase::SystemFont fallback)
{
    const QStringList known = QFontDatabase::families();
    for (const char *name : candidates) {
        if (known.contains(QLatin1String(name)))
            return QLatin1String(name);
    }
    return QFontDatabase::systemFont(fallback).family();
}

} // namespace

QFont design_font(face f, double points, bool bold)
{
    static const QString sans = first_family({"Liberation Sans", "Nimbus Sans", "Arial"},
                                             QFontDatabase::GeneralFont);
    static const QString mono = first_family({"Liberation Mono", "Courier New"}, QFontDatabase::FixedFont);
    QFont font(f == face::sans ? sans : mono);
    font.setPointSizeF(points);
    font.setBold(bold);
    if (f == face::mono)
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

namespace {

// A window shown for the first time has no frame yet: the window manager
// puts one around it a moment later and only then says how large it is. Until
// that, centring can only count the inner area. This watch waits for the first
// move or resize that brings the frame along and centres the window once more,
// unless the user has moved it meanwhile. Without a window manager no frame
// ever comes and the watch never acts.
class frame_watch : public QObject {
public:
    frame_watch(QWidget *window, float x_offset, float y_offset) : QObject(window), window_(window)
    {
        setObjectName(QLatin1String(name));
        placed(x_offset, y_offset);
        window->installEventFilter(this);
    }

    // Where center_form has just put the window.
    void placed(float x_offset, float y_offset)
    {
        x_offset_ = x_offset;
        y_offset_ = y_offset;
        frame_at_ = window_->pos();
        inside_at_ = window_->geometry().topLeft();
    }

    static frame_watch *of(QWidget *window)
    {
        return static_cast<frame_watch *>(
            window->findChild<QObject *>(QLatin1String(name), Qt::FindDirectChildrenOnly));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window_ || (event->type() != QEvent::Move && event->type() != QEvent::Resize))
            return false;
        if (window_->frameGeometry() == window_->geometry())
            return false; // no frame yet
        // The window manager keeps either the frame's corner or the inner
        // one where the program asked; a user's move shifts both.
        const bool moved_by_user =
            window_->pos() != frame_at_ && window_->geometry().topLeft() != inside_at_;
        QWidget *window = window_;
        const float x_offset = x_offset_;
        const float y_offset = y_offset_;
        window->removeEventFilter(this);
        setObjectName(QString());
        deleteLater();
        if (!moved_by_user)
            center_form(window, x_offset, y_offset);
        return false;
    }

private:
    static constexpr const char *name = "practest_frame_watch";
    QWidget *window_;
    float x_offset_ = 0.0f;
    float y_offset_ = 0.0f;
    QPoint frame_at_;
    QPoint inside_at_;
};

} // namespace

void center_form(QWidget *window, float x_offset, float y_offset)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QRect frame = window->frameGeometry();
    const form_place p = center_place(float(twips::from_px(area.width())), float(twips::from_px(area.height())),
                                      float(twips::from_px(frame.width())),
                                      float(twips::from_px(frame.height())), x_offset, y_offset);
    window->move(area.left() + twips::to_px(p.left), area.top() + twips::to_px(p.top));

    frame_watch *watch = frame_watch::of(window);
    if (window->isVisible() && frame != window->geometry())
        delete watch; // centred with its frame already
    else if (watch)
        watch->placed(x_offset, y_offset);
    else
        new frame_watch(window, x_offset, y_offset);
}

void show_in_front(QWidget *window)
{
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
