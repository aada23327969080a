#pragma once
// Keeps each control at its design rectangle scaled to the container's
// current size, so a window can be resized and its controls follow.
// Rectangles are in twips, relative to the container; the container's
// design size is given once.
//
// Fonts follow as well: each control shows its design font (the font it had
// when placed, or the one code gave it since) scaled by the smaller of the
// two scale factors, and by up to a tenth less where the caption would not
// be whole otherwise, but never below smallest_points. Controls of one class
// that show one font at the design size show one font at every size, the
// smallest any of them needs, across the whole window, frames included.
// The layout's minimum size is the smallest size, in the design
// proportions, at which every caption is still whole and no font is below
// smallest_points, measured with the fonts the controls would have there.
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
        QLayoutItem *item = nullptr;
        QRectF design;
        QFont font;       // the design font, unscaled
        QStringList room; // captions to leave room for
        // The font the control would show on its own at the measured size,
        // the largest at which its captions are whole.
        QFont own;
        // What own was measured for: it is measured again only when the
        // size, the caption or the frame's font has changed.
        QSize measured_size;
        QString measured_caption;
        QFont measured_frame_font;
        // The font it shows at the design size, for the caption it had then;
        // with its class, this is what makes controls of one kind.
        mutable QFont look;
        mutable QString look_caption;
        mutable bool look_known = false;
    };
    // The font that controls of one kind show.
    struct kind {
        const QMetaObject *type;
        QFont look;
        QFont font;
    };
    // Where this control's kind stands among kinds, or -1.
    int kind_of(const std::vector<kind> &kinds, const entry &e) const;
    const entry *find(const QObject *widget) const;
    entry *find(const QObject *widget);
    void forget_measures(entry &e);
    // The layout that places this layout's container, and the window's
    // outermost one, which settles the fonts of the whole window.
    design_layout *outer() const;
    design_layout *window_layout();
    // The container's font as its own layout measures it, and the font it
    // shows at the design size.
    QFont frame_font() const;
    QFont frame_design_look() const;
    const QFont &design_look(const entry &e) const;
    // Whether every caption that is whole at the design size is whole in a
    // container of this size, and every font at least the smallest.
    bool captions_fit(QSize container, const QFont &frame_font) const;
    // The part of a container of this size where controls are seen whole:
    // all of it, or inside a frame's border and below its caption.
    QRect clear_area(QSize container, const QFont &frame_font) const;
    QRect measure_clear_area(QSize container, const QFont &frame_font) const;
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
    // Measures this layout's controls, and those of the frames in it, for
    // a container of this size; tells whether any own font or look changed.
    bool measure(QSize container, const QFont &frame_font);
    void gather_kinds(std::vector<kind> &kinds) const;
    void show_kinds(const std::vector<kind> &kinds);
    // Measures every control of the window and gives each the font of its
    // kind. Only the outermost layout does this.
    void settle_fonts();
    // Settles the fonts unless the outermost layout is at it already.
    void settle_window_fonts();
    // After a control's design font or its place changed: settles the
    // window's fonts, or before the first layout pass shows the design font.
    void fonts_changed(entry &e);

    std::vector<entry> entries_;
    QSizeF design_size_;
    QRect area_;
    bool setting_font_ = false;
    bool settling_ = false;
    std::vector<kind> kinds_;
    bool kinds_stale_ = true;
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
