#pragma once
// Keeps each control at its design rectangle scaled to the container's
// current size, so a window can be resized and its controls follow.
// Rectangles are in twips, relative to the container; the container's
// design size is given once.
//
// Fonts follow as well: each control shows its design font (the font it had
// when placed, or the one code gave it since) scaled by the smaller of the
// two scale factors, and by up to a tenth less where the caption would not
// be whole otherwise, but never below smallest_points. The layout's minimum
// size is the smallest size, in the design proportions, at which every
// caption is still whole and no font is below smallest_points, measured with
// the fonts the controls would have there.
//
// Where a window is stretched more one way than the other, captions stay
// where the design puts them: a one-line caption (label, check box, option
// button) keeps its design height scaled by the font factor, at the top of
// its stretched rectangle, rather than being centred in it; and inside a
// frame, the top down to the first control grows as the frame's caption
// does, while the rest of the frame is stretched to fill it.

#include <QFont>
#include <QLayout>
#include <QRectF>
#include <QStringList>

#include <array>
#include <vector>

class design_layout : public QLayout {
public:
    // The smallest font a control shows, in points: 9.3 pixels at 96 dpi,
    // the smallest size at which these faces' small letters stay apart. A
    // design font smaller than that is kept at its own size (less the tenth
    // a caption may need) at least.
    static constexpr double smallest_points = 7.0;

    design_layout(QWidget *container, QSizeF design_size_twips);
    ~design_layout() override;

    // Adds a child widget of the container at its design rectangle.
    void place(QWidget *widget, QRectF design_twips);
    // Changes a control's design rectangle (in twips of the design size).
    void set_design_rect(QWidget *widget, QRectF design_twips);
    QRectF design_rect(const QWidget *widget) const;
    // A control's design font, before scaling.
    QFont base_font(const QWidget *widget) const;
    // Captions code gives the control later: its font and the minimum size
    // leave room for them as well as for the one it has.
    void keep_room_for(QWidget *widget, const QStringList &captions);

    // The current scale, container size over design size.
    double scale_x() const;
    double scale_y() const;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct entry {
        QLayoutItem *item;
        QRectF design;
        QFont font;       // the design font, unscaled
        QStringList room; // captions to leave room for
        // What the shown font was measured for: it is measured again only
        // when the size, the caption or the frame's font has changed.
        QSize measured_size;
        QString measured_caption;
        QFont measured_frame_font;
    };
    const entry *find(const QObject *widget) const;
    entry *find(const QObject *widget);
    // Whether every caption that is whole at the design size is whole in a
    // container of this size, and every font at least the smallest;
    // frame_font is the container's own font there.
    bool captions_fit(QSize container, const QFont &frame_font) const;
    // The part of a container of this size where controls are seen whole:
    // all of it, or inside a frame's border and below its caption.
    QRect clear_area(QSize container, const QFont &frame_font) const;
    QRect measure_clear_area(QSize container, const QFont &frame_font) const;
    // The design font of the frame that holds this layout.
    QFont frame_design_font() const;
    // How design heights (in pixels of the design size) land in a container
    // of this size: scaled, or in a frame, the top down to its first
    // control (lead) scaled as the caption grows and the rest stretched.
    struct vertical {
        double scale = 1.0;
        double lead_design = 0.0;
        double lead = 0.0;
        double below = 1.0;
    };
    vertical vertical_for(QSize container, const QFont &frame_font) const;
    QRect place_in(QSize container, const QFont &frame_font, const entry &e) const;
    double font_scale_for(QSize container) const;
    // The control's font in a container of this size; fits tells whether
    // its captions are whole there with a font no smaller than the smallest.
    QFont font_for(const entry &e, QSize container, const QFont &frame_font, bool *fits = nullptr) const;
    void apply_font(entry &e);

    std::vector<entry> entries_;
    QSizeF design_size_;
    QRect area_;
    bool setting_font_ = false;
    mutable QSize minimum_;
    // The last two clear areas worked out: every control asks for the same
    // ones, the design size's and the current size's.
    struct clear_area_memo {
        QSize container;
        QFont frame_font;
        QRect clear;
    };
    mutable std::array<clear_area_memo, 2> clear_memo_{};
    mutable std::size_t clear_memo_next_ = 0;
};
