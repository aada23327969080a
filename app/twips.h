#pragma once
// Design units. Window and control geometry is designed in twips (1/1440
// inch) and shown in device-independent pixels at the screen's logical DPI:
// 15 twips a pixel at 96 dpi.

#include <QFont>
#include <QRect>

class QWidget;

namespace twips
{

double pixels_per_twip();
int to_px(double twips);
double from_px(double px);
QRect rect(double left, double top, double width, double height);
QSize size(double width, double height);

} // namespace twips

// The design fonts: a proportional family with Arial's metrics (for MS Sans
// Serif and Arial) and a fixed-pitch one (for Courier New).
enum class face { sans, mono };
QFont design_font(face f, double points, bool bold = false);

// Places a window in the middle of its screen; the offsets, in twips, are
// taken off the centred left and top.
void center_form(QWidget *window, float x_offset = 0.0f, float y_offset = 0.0f);

// Shows a window in front and active, out of the minimised state if the
// user minimised it; its place and size stay as they are.
void show_in_front(QWidget *window);
