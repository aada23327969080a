#pragma once
// For the start-up harnesses: ends the event loop as soon as a given window
// has been exposed (and, inside the same expose event, painted), and gives
// up after ten seconds so a harness that never shows its window cannot hang
// the benchmark run.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

// Moments of a harness's run on the steady clock (the driver's clock too),
// written as one line of nanosecond counts to the file named by
// STARTUP_PHASES_FILE when the driver asks for them.
class phase_log {
public:
    void mark() { ns_[n_ < 8 ? n_++ : 7] = now(); }
    void write() const
    {
        const char *name = std::getenv("STARTUP_PHASES_FILE");
        if (!name)
            return;
        if (std::FILE *f = std::fopen(name, "w")) {
            for (int i = 0; i < n_; ++i)
                std::fprintf(f, "%lld ", ns_[i]);
            std::fputc('\n', f);
            std::fclose(f);
        }
    }

private:
    static long long now()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    long long ns_[8] = {};
    int n_ = 0;
};

class quit_when_exposed : public QObject {
public:
    // `watched` gives the widget whose exposure ends the run (it may not
    // exist yet when this object is made).
    explicit quit_when_exposed(std::function<QWidget *()> watched) : watched_(std::move(watched))
    {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(10000, this, [] { QCoreApplication::exit(3); });
    }

    bool exposed() const { return exposed_; }

    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !exposed_) {
            QWidget *w = watched_();
            auto *window = qobject_cast<QWindow *>(target);
            if (w && window && w->windowHandle() == window && window->isExposed()) {
                exposed_ = true;
                // Leaves the loop once this event, and the painting it sets
                // off, has been handled.
                QCoreApplication::exit(0);
            }
        }
        return false;
    }

private:
    std::function<QWidget *()> watched_;
    bool exposed_ = false;
};
