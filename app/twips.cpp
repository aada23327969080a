#include "twips.h"

#include "shared_state.h"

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
}
