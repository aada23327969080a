#include "design_layout.h"

#include "twips.h"

#include <QWidget>
#include <QWidgetItem>

#include <cmath>

design_layout::design_layout(QWidget *container, QSizeF design_size_twips)
    : QLayout(container), design_size_(design_size_twips)
{
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

design_layout::~design_layout()
{
    for (entry &e : entries_)
        delete e.item;
}

void design_layout::place(QWidget *widget, QRectF design_twips)
{
    addChildWidget(widget);
    entries_.push_back({new QWidgetItem(widget), design_twips});
    invalidate();
}

void design_layout::set_design_rect(QWidget *widget, QRectF design_twips)
{
    for (entry &e : entries_) {
        if (e.item->widget() == widget) {
            e.design = design_twips;
            const QRect area = area_;
            if (area.isValid()) {
                const double sx = scale_x(), sy = scale_y();
                widget->setGeometry(area.x() + twips::to_px(design_twips.x() * sx),
                                    area.y() + twips::to_px(design_twips.y() * sy),
                                    twips::to_px(design_twips.width() * sx),
                                    twips::to_px(design_twips.height() * sy));
            }
            return;
        }
    }
}

QRectF design_layout::design_rect(const QWidget *widget) const
{
    for (const entry &e : entries_) {
        if (e.item->widget() == widget)
            return e.design;
    }
    return {};
}

double design_layout::scale_x() const
{
    const QRect area = area_;
    const int design = twips::to_px(design_size_.width());
    return area.width() > 0 && design > 0 ? double(area.width()) / design : 1.0;
}

double design_layout::scale_y() const
{
    const QRect area = area_;
    const int design = twips::to_px(design_size_.height());
    return area.height() > 0 && design > 0 ? double(area.height()) / design : 1.0;
}

void design_layout::addItem(QLayoutItem *item)
{
    entries_.push_back({item, {}});
}

QLayoutItem *design_layout::itemAt(int index) const
{
    return index >= 0 && index < int(entries_.size()) ? entries_[std::size_t(index)].item : nullptr;
}

QLayoutItem *design_layout::takeAt(int index)
{
    if (index < 0 || index >= int(entries_.size()))
        return nullptr;
    QLayoutItem *item = entries_[std::size_t(index)].item;
    entries_.erase(entries_.begin() + index);
    return item;
}

int design_layout::count() const
{
    return int(entries_.size());
}

QSize design_layout::sizeHint() const
{
    return twips::size(design_size_.width(), design_size_.height());
}

QSize design_layout::minimumSize() const
{
    return QSize(0, 0);
}

void design_layout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Design rectangles are relative to the container's whole area, a
    // frame's caption included, as the controls were placed.
    area_ = parentWidget() ? parentWidget()->rect() : rect;
    const double sx = scale_x(), sy = scale_y();
    for (const entry &e : entries_) {
        // Edges are scaled rather than sizes, so neighbours stay flush.
        const int left = twips::to_px(e.design.left() * sx);
        const int top = twips::to_px(e.design.top() * sy);
        const int right = twips::to_px(e.design.right() * sx);
        const int bottom = twips::to_px(e.design.bottom() * sy);
        const QRect place(area_.x() + left, area_.y() + top, right - left, bottom - top);
        // The control takes its rectangle as it is, whatever its size policy.
        if (QWidget *w = e.item->widget())
            w->setGeometry(place);
        else
            e.item->setGeometry(place);
    }
}
