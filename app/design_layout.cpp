#include "design_layout.h"

#include "twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// A font's size in points, whether it was given in points or in pixels.
double points(const QFont &font)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    if (font.pixelSize() > 0)
        return font.pixelSize() / (twips::pixels_per_twip() * 20.0); // 20 twips a point
    return 0.0;
}

// The smallest size a control with this design font may show: the floor,
// or for a design font below it, the design font less the tenth a caption
// may need.
double floor_for(const QFont &design)
{
    return std::min(design_layout::smallest_points, 0.9 * points(design));
}

QFont scaled(const QFont &design, double factor)
{
    QFont font = design;
    if (factor > 0) {
        if (design.pointSizeF() > 0)
            font.setPointSizeF(design.pointSizeF() * factor);
        else if (design.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::lround(design.pixelSize() * factor))));
    }
    // Every property set, so a change of the container's font passes it by.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

QString caption_of(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->title();
    return {};
}

// A control that shows one line of text and nothing around it: where its
// rectangle is stretched more than its font, the line would float in it.
bool one_line_caption(const QWidget *w)
{
    if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
        return true;
    if (auto *l = qobject_cast<const QLabel *>(w))
        return !l->hasScaledContents() && !l->wordWrap() && l->pixmap().isNull();
    return false;
}

// The style's description of a button at place showing this caption.
QStyleOptionButton button_option(const QAbstractButton *b, const QRect &place, const QFontMetrics &fm,
                                 const QString &text)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.rect = place;
    opt.fontMetrics = fm;
    opt.text = text;
    return opt;
}

// Whether a check box or option button shows its indicator and caption whole.
bool indicator_button_fits(const QAbstractButton *b, const QRect &place, const QRect &visible, const QFontMetrics &fm,
                           const QString &text, QStyle::SubElement contents, QStyle::SubElement indicator)
{
    const QStyleOptionButton opt = button_option(b, place, fm, text);
    const QRect room = b->style()->subElementRect(contents, &opt, b) & visible;
    const QRect mark = b->style()->subElementRect(indicator, &opt, b);
    const QSize need = fm.size(Qt::TextShowMnemonic, text);
    return visible.contains(mark) && need.width() <= room.width() && need.height() <= room.height();
}

// Whether the widget at place, with this font, shows this caption whole
// where nothing but visible is seen.
bool caption_fits(const QWidget *w, const QRect &place, const QRect &visible, const QFont &font,
                  const QString &text)
{
    if (text.isEmpty())
        return true;
    const QFontMetrics fm(font);
    if (auto *c = qobject_cast<const QCheckBox *>(w))
        return indicator_button_fits(c, place, visible, fm, text, QStyle::SE_CheckBoxContents,
                                     QStyle::SE_CheckBoxIndicator);
    if (auto *r = qobject_cast<const QRadioButton *>(w))
        return indicator_button_fits(r, place, visible, fm, text, QStyle::SE_RadioButtonContents,
                                     QStyle::SE_RadioButtonIndicator);
    if (auto *b = qobject_cast<const QPushButton *>(w)) {
        QStyleOptionButton opt = button_option(b, place, fm, text);
        if (b->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        // Inside the bevel, with the margin the style keeps around a caption.
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b) & visible;
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, b);
        const QSize need = fm.size(Qt::TextShowMnemonic, text);
        return need.width() + margin <= room.width() && need.height() <= room.height();
    }
    if (auto *g = qobject_cast<const QGroupBox *>(w)) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.rect = place;
        opt.fontMetrics = fm;
        opt.text = text;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect label =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The style sizes the caption's box to the ink of its letters, drawn
        // from the box's left edge, which can be narrower than the advance of
        // the text: a last letter with room on its right draws whole all the
        // same. So the ink is what has to fit.
        const QRect ink = fm.boundingRect(text);
        return (place & visible).contains(label) && ink.left() >= 0 && ink.right() < label.width();
    }
    if (auto *l = qobject_cast<const QLabel *>(w)) {
        // The label's frame and margins stay as they are at any size.
        const QMargins inset(w->contentsRect().left() - w->rect().left() + l->margin(),
                             w->contentsRect().top() - w->rect().top() + l->margin(),
                             w->rect().right() - w->contentsRect().right() + l->margin(),
                             w->rect().bottom() - w->contentsRect().bottom() + l->margin());
        const QRect contents = place.marginsRemoved(inset);
        const QRect line = QStyle::alignedRect(w->layoutDirection(), l->alignment(),
                                               QSize(fm.horizontalAdvance(text), fm.height()), contents);
        return (contents & visible).contains(line);
    }
    return true;
}

// The largest font from the design font scaled by factor down to a tenth
// less, and no smaller than floor, at which every one of the captions is
// whole.
std::optional<QFont> whole_font(const QWidget *w, const QRect &place, const QRect &visible, const QFont &design,
                                double factor, const QStringList &captions, double floor)
{
    for (int percent = 100; percent >= 90; --percent) {
        const QFont font = scaled(design, factor * percent / 100.0);
        if (points(font) < floor - 1e-9)
            break;
        if (std::all_of(captions.cbegin(), captions.cend(),
                        [&](const QString &text) { return caption_fits(w, place, visible, font, text); }))
            return font;
    }
    return std::nullopt;
}

} // namespace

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
    entry e;
    e.item = new QWidgetItem(widget);
    e.design = design_twips;
    e.font = widget->font();
    entries_.push_back(std::move(e));
    widget->installEventFilter(this);
    fonts_changed(entries_.back());
    minimum_ = QSize();
    invalidate();
}

void design_layout::set_design_rect(QWidget *widget, QRectF design_twips)
{
    if (entry *e = find(widget)) {
        if (e->design != design_twips)
            forget_measures(*e);
        e->design = design_twips;
        const QRect area = area_;
        if (area.isValid()) {
            const double sx = scale_x(), sy = scale_y();
            widget->setGeometry(area.x() + twips::to_px(design_twips.x() * sx),
                                area.y() + twips::to_px(design_twips.y() * sy),
                                twips::to_px(design_twips.width() * sx),
                                twips::to_px(design_twips.height() * sy));
            settle_window_fonts();
        }
    }
}

QFont design_layout::base_font(const QWidget *widget) const
{
    const entry *e = find(widget);
    return e ? e->font : QFont();
}

QRectF design_layout::design_rect(const QWidget *widget) const
{
    const entry *e = find(widget);
    return e ? e->design : QRectF();
}

void design_layout::keep_room_for(QWidget *widget, const QStringList &captions)
{
    if (entry *e = find(widget)) {
        e->room = captions;
        forget_measures(*e);
        minimum_ = QSize();
        invalidate();
    }
}

const design_layout::entry *design_layout::find(const QObject *widget) const
{
    for (const entry &e : entries_) {
        if (e.item->widget() == widget)
            return &e;
    }
    return nullptr;
}

design_layout::entry *design_layout::find(const QObject *widget)
{
    return const_cast<entry *>(std::as_const(*this).find(widget));
}

void design_layout::forget_measures(entry &e)
{
    e.measured_size = QSize();
    e.look_known = false;
}

design_layout *design_layout::outer() const
{
    QWidget *box = parentWidget();
    QWidget *up = box ? box->parentWidget() : nullptr;
    auto *layout = up ? dynamic_cast<design_layout *>(up->layout()) : nullptr;
    return layout && layout->find(box) ? layout : nullptr;
}

design_layout *design_layout::window_layout()
{
    design_layout *layout = this;
    while (design_layout *up = layout->outer())
        layout = up;
    return layout;
}

QFont design_layout::frame_font() const
{
    QWidget *box = parentWidget();
    if (!box)
        return {};
    if (const design_layout *up = outer()) {
        const entry *e = up->find(box);
        if (e->measured_size.isValid())
            return e->own;
    }
    return box->font();
}

QFont design_layout::frame_design_look() const
{
    QWidget *box = parentWidget();
    if (!box)
        return {};
    if (const design_layout *up = outer())
        return up->design_look(*up->find(box));
    return box->font();
}

const QFont &design_layout::design_look(const entry &e) const
{
    const QString caption = caption_of(e.item->widget());
    if (!e.look_known || caption != e.look_caption) {
        e.look = font_for(e, sizeHint(), frame_design_look());
        e.look_caption = caption;
        e.look_known = true;
    }
    return e.look;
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

double design_layout::font_scale_for(QSize container) const
{
    const QSize design = sizeHint();
    if (container.isEmpty() || design.isEmpty())
        return 1.0;
    return std::min(double(container.width()) / design.width(), double(container.height()) / design.height());
}

design_layout::vertical design_layout::vertical_for(QSize container, const QFont &frame_font) const
{
    vertical v;
    const QSize full = sizeHint();
    if (container.height() > 0 && full.height() > 0)
        v.scale = double(container.height()) / full.height();
    v.below = v.scale;
    if (!qobject_cast<const QGroupBox *>(parentWidget()) || container.isEmpty() || container == full)
        return v;
    // In a frame, the top down to the first control holds the frame's
    // caption: it grows as the fonts do, and at least as much as the band
    // the caption takes, so the first control stays right under the caption
    // as the design puts it. The rest of the frame is stretched to fill it.
    double lead_design = full.height();
    for (const entry &e : entries_) {
        if (e.item->widget())
            lead_design = std::min(lead_design, e.design.top() * twips::pixels_per_twip());
    }
    if (lead_design <= 0 || lead_design >= full.height())
        return v;
    double grow = font_scale_for(container);
    const double band_design = clear_area(full, frame_design_look()).top();
    if (band_design > 0)
        grow = std::max(grow, clear_area(container, frame_font).top() / band_design);
    const double lead = lead_design * grow;
    if (lead >= container.height())
        return v;
    v.lead_design = lead_design;
    v.lead = lead;
    v.below = (container.height() - lead) / (full.height() - lead_design);
    return v;
}

QRect design_layout::place_in(QSize container, const QFont &frame_font, const entry &e) const
{
    const QSize full = sizeHint();
    const double sx =
        container.width() > 0 && full.width() > 0 ? double(container.width()) / full.width() : 1.0;
    const vertical v = vertical_for(container, frame_font);
    const double px = twips::pixels_per_twip();
    // Edges are scaled rather than sizes, so neighbours stay flush.
    const int left = twips::to_px(e.design.left() * sx);
    const int right = twips::to_px(e.design.right() * sx);
    const auto down = [&](double y) {
        if (v.lead_design <= 0)
            return y * v.scale * px;
        const double at = y * px;
        return at <= v.lead_design ? at * v.lead / v.lead_design : v.lead + (at - v.lead_design) * v.below;
    };
    const double top = down(e.design.top());
    double bottom = down(e.design.bottom());
    // A one-line caption's rectangle is as high as its font has grown, at
    // the top of the stretched one: its line stays as far below the top as
    // the design puts it, scaled as the font is.
    if (container != full && one_line_caption(e.item->widget()))
        bottom = std::min(bottom, top + e.design.height() * px * font_scale_for(container));
    const int t = int(std::lround(top));
    return QRect(left, t, right - left, int(std::lround(bottom)) - t);
}

QRect design_layout::clear_area(QSize container, const QFont &frame_font) const
{
    for (const clear_area_memo &m : clear_memo_) {
        if (m.container.isValid() && m.container == container && m.frame_font == frame_font)
            return m.clear;
    }
    clear_area_memo &m = clear_memo_[clear_memo_next_];
    clear_memo_next_ = (clear_memo_next_ + 1) % clear_memo_.size();
    m = {container, frame_font, measure_clear_area(container, frame_font)};
    return m.clear;
}

QRect design_layout::measure_clear_area(QSize container, const QFont &frame_font) const
{
    const QRect whole(QPoint(0, 0), container);
    auto *box = qobject_cast<const QGroupBox *>(parentWidget());
    if (!box || container.isEmpty())
        return whole;
    // Inside a frame, only what lies within its border and below its caption.
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.rect = whole;
    opt.fontMetrics = QFontMetrics(frame_font);
    opt.text = box->title();
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    QStyle *style = box->style();
    QRect clear = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, box);
    // A style may draw the top border lower than that, with small fonts:
    // draw the frame and find where its top border ends, right of the caption.
    const QRect label = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    const int x = (std::max(label.right(), clear.left()) + clear.right()) / 2;
    if (x <= label.right() || x >= container.width())
        return clear;
    QImage frame(container, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter painter(&frame);
        painter.setFont(frame_font);
        style->drawComplexControl(QStyle::CC_GroupBox, &opt, &painter, box);
    }
    const QRgb inside = frame.pixel(x, clear.center().y());
    int y = 0;
    while (y < frame.height() && qAlpha(frame.pixel(x, y)) == 0)
        ++y;
    while (y < frame.height() && frame.pixel(x, y) != inside)
        ++y;
    if (y < clear.bottom())
        clear.setTop(std::max(clear.top(), y));
    return clear;
}

QFont design_layout::font_for(const entry &e, QSize container, const QFont &frame_font, bool *fits) const
{
    const QWidget *w = e.item->widget();
    const double factor = font_scale_for(container);
    if (fits)
        *fits = true;
    if (!w || container.isEmpty())
        return scaled(e.font, factor);
    const double floor = floor_for(e.font);
    const QRect place = place_in(container, frame_font, e);
    const QRect visible = clear_area(container, frame_font);
    const QSize design = sizeHint();
    QStringList captions;
    captions.append(caption_of(w));
    captions.append(e.room);
    // At the design size, where windows nearly always are, captions that all
    // fit need no sorting out below.
    if (container == design) {
        if (std::optional<QFont> font = whole_font(w, place, visible, e.font, factor, captions, floor))
            return *font;
    }
    const QFont design_frame = frame_design_look();
    const QRect design_place = place_in(design, design_frame, e);
    const QRect design_visible = clear_area(design, design_frame);
    // A caption that no font of the range fits at the design size does not
    // hold the font or the window back.
    captions.removeIf([&](const QString &text) {
        return !whole_font(w, design_place, design_visible, e.font, 1.0, {text}, floor);
    });
    // Glyph widths round to whole pixels, and the design fonts' stand-ins
    // run a little wider, so a caption can come out wider than its box:
    // then the font goes down a little, by a tenth at most, and never below
    // the floor.
    if (std::optional<QFont> font = whole_font(w, place, visible, e.font, factor, captions, floor))
        return *font;
    if (fits)
        *fits = false;
    const double design_points = points(e.font);
    return scaled(e.font, design_points > 0 ? std::max(factor, floor / design_points) : factor);
}

bool design_layout::measure(QSize container, const QFont &frame_font)
{
    // Every layout pass comes here (a new caption anywhere asks for one),
    // and measuring is the costly part: skip it when nothing it uses changed.
    const bool at_design = container == sizeHint();
    bool changed = false;
    for (entry &e : entries_) {
        QWidget *w = e.item->widget();
        if (!w)
            continue;
        const QString caption = caption_of(w);
        if (!e.measured_size.isValid() || container != e.measured_size || caption != e.measured_caption ||
            frame_font != e.measured_frame_font) {
            const QFont was_own = e.own;
            const QFont was_look = e.look;
            e.own = font_for(e, container, frame_font);
            e.measured_size = container;
            e.measured_caption = caption;
            e.measured_frame_font = frame_font;
            // At the design size that is the look as well.
            if (at_design && frame_font == frame_design_look()) {
                e.look = e.own;
                e.look_caption = caption;
                e.look_known = true;
            }
            design_look(e);
            changed = changed || e.own != was_own || e.look != was_look;
        }
        // A frame's own controls follow the frame.
        if (auto *inner = dynamic_cast<design_layout *>(w->layout()))
            changed = inner->measure(place_in(container, frame_font, e).size(), e.own) || changed;
    }
    return changed;
}

int design_layout::kind_of(const std::vector<kind> &kinds, const entry &e) const
{
    const QMetaObject *type = e.item->widget()->metaObject();
    const QFont &look = design_look(e);
    const auto same =
        std::find_if(kinds.cbegin(), kinds.cend(), [&](const kind &k) { return k.type == type && k.look == look; });
    return same != kinds.cend() ? int(same - kinds.cbegin()) : -1;
}

void design_layout::gather_kinds(std::vector<kind> &kinds) const
{
    for (const entry &e : entries_) {
        const QWidget *w = e.item->widget();
        if (!w)
            continue;
        if (const int same = kind_of(kinds, e); same < 0)
            kinds.push_back({w->metaObject(), design_look(e), e.own});
        else if (points(e.own) < points(kinds[std::size_t(same)].font))
            kinds[std::size_t(same)].font = e.own;
        if (auto *inner = dynamic_cast<const design_layout *>(w->layout()))
            inner->gather_kinds(kinds);
    }
}

void design_layout::show_kinds(const std::vector<kind> &kinds)
{
    for (entry &e : entries_) {
        QWidget *w = e.item->widget();
        if (!w)
            continue;
        const int same = kind_of(kinds, e);
        const QFont &font = same >= 0 ? kinds[std::size_t(same)].font : e.own;
        if (w->font() != font) {
            setting_font_ = true;
            w->setFont(font);
            setting_font_ = false;
        }
        if (auto *inner = dynamic_cast<design_layout *>(w->layout()))
            inner->show_kinds(kinds);
    }
}

void design_layout::settle_fonts()
{
    const bool was_settling = std::exchange(settling_, true);
    // The kinds' fonts change only with a control's own font or look, or
    // with a font code gave a control.
    if (measure(area_.size(), frame_font()) || kinds_stale_) {
        kinds_.clear();
        gather_kinds(kinds_);
        show_kinds(kinds_);
        kinds_stale_ = false;
    }
    settling_ = was_settling;
}

void design_layout::settle_window_fonts()
{
    design_layout *window = window_layout();
    if (!window->settling_)
        window->settle_fonts();
}

void design_layout::fonts_changed(entry &e)
{
    if (window_layout()->area_.isValid()) {
        settle_window_fonts();
        return;
    }
    // Not laid out yet: the design font, until the first layout pass.
    if (QWidget *w = e.item->widget()) {
        setting_font_ = true;
        w->setFont(scaled(e.font, 1.0));
        setting_font_ = false;
    }
}

bool design_layout::eventFilter(QObject *watched, QEvent *event)
{
    // A font that code gives a control becomes its design font.
    if (event->type() == QEvent::FontChange && !setting_font_) {
        if (entry *e = find(watched)) {
            e->font = e->item->widget()->font();
            forget_measures(*e);
            minimum_ = QSize();
            window_layout()->kinds_stale_ = true;
            fonts_changed(*e);
        }
    }
    return QLayout::eventFilter(watched, event);
}

bool design_layout::captions_fit(QSize container, const QFont &frame_font) const
{
    for (const entry &e : entries_) {
        const QWidget *w = e.item->widget();
        if (!w)
            continue;
        bool fits = true;
        const QFont font = font_for(e, container, frame_font, &fits);
        if (!fits)
            return false;
        // A frame's own controls follow the frame.
        if (auto *inner = dynamic_cast<const design_layout *>(w->layout())) {
            if (!inner->captions_fit(place_in(container, frame_font, e).size(), font))
                return false;
        }
    }
    return true;
}

void design_layout::addItem(QLayoutItem *item)
{
    entry e;
    e.item = item;
    entries_.push_back(std::move(e));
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
    if (QWidget *w = item->widget())
        w->removeEventFilter(this);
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
    if (minimum_.isValid())
        return minimum_;
    // Shrink in the design proportions, a fiftieth of the width at a time
    // and then a pixel at a time, while every caption is still whole and
    // every font at least the floor with the fonts that size gives: fonts
    // do not shrink evenly, so each size is measured rather than worked out.
    const QSize design = sizeHint();
    const QFont frame = frame_font();
    const auto proportional = [&](int w) {
        return QSize(w, int(std::lround(double(w) * design.height() / design.width())));
    };
    const auto fits = [&](int w) {
        const QSize size = proportional(w);
        return w > 0 && size.height() > 0 && captions_fit(size, frame);
    };
    const int step = std::max(1, design.width() / 50);
    int w = design.width();
    while (fits(w - step))
        w -= step;
    while (fits(w - 1))
        --w;
    minimum_ = proportional(w);
    return minimum_;
}

void design_layout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    // Design rectangles are relative to the container's whole area, a
    // frame's caption included, as the controls were placed.
    area_ = parentWidget() ? parentWidget()->rect() : rect;
    // The fonts first, so a frame's own controls find its font when they
    // follow; the window's outermost layout settles them for the whole
    // window, and its frames' layouts leave them be while it places them.
    design_layout *window = window_layout();
    const bool outermost = !window->settling_;
    if (outermost) {
        window->settle_fonts();
        window->settling_ = true;
    }
    const QFont frame = frame_font();
    for (entry &e : entries_) {
        const QRect place = place_in(area_.size(), frame, e).translated(area_.topLeft());
        // The control takes its rectangle as it is, whatever its size policy.
        if (QWidget *w = e.item->widget())
            w->setGeometry(place);
        else
            e.item->setGeometry(place);
    }
    if (outermost)
        window->settling_ = false;
}
