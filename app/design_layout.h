#pragma once
// Keeps each control at its design rectangle scaled to the container's
// current size, so a window can be resized and its controls follow.
// Rectangles are in twips, relative to the container; the container's
// design size is given once.

#include <QLayout>
#include <QRectF>

#include <vector>

class design_layout : public QLayout {
public:
    design_layout(QWidget *container, QSizeF design_size_twips);
    ~design_layout() override;

    // Adds a child widget of the container at its design rectangle.
    void place(QWidget *widget, QRectF design_twips);
    // Changes a control's design rectangle (in twips of the design size).
    void set_design_rect(QWidget *widget, QRectF design_twips);
    QRectF design_rect(const QWidget *widget) const;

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

private:
    struct entry {
        QLayoutItem *item;
        QRectF design;
    };
    std::vector<entry> entries_;
    QSizeF design_size_;
    QRect area_;
};
