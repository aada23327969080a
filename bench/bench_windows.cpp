// The windows, driven on the offscreen platform:
//  - "&NEXT ->" to the next question laid out and painted, into a choice
//    question and into a fill-in question (the bank's own questions, dealt so
//    that choice and fill-in alternate; no answer window);
//  - an exhibit of 5 MB read and shown, against a bare text box given the
//    same text;
//  - an exhibit of one 2 MB line without a blank, which the box wraps
//    anywhere (a bare text box's word wrap takes minutes over it).

#include "bench_report.h"

#include "app/pick_a_quiz.h"
#include "app/shared_state.h"
#include "app/start_up.h"
#include "app/welcome.h"
#include "app/window_registry.h"
#include "quiz/display_box.h"
#include "quiz/exhibit.h"
#include "quiz/exhibit_file.h"
#include "quiz/quest.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

window_registry &registry()
{
    return window_registry::instance();
}

// Counts the paint events the program's widgets receive, so a figure can
// say whether painting took place inside the measured stretch.
struct paint_counter : QObject {
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};
paint_counter *paints = nullptr;

// Everything a click or a call left for the event loop: posted layout
// requests, the update requests and the painting they set off, and deferred
// deletes of closed windows.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------- the quiz

struct quiz_run {
    quest *window = nullptr;
    std::vector<quest_record> choices; // the bank's choice questions
    std::vector<quest_record> fill_ins; // the bank's fill-in questions
    std::size_t next_choice = 0;
    std::size_t next_fill_in = 0;
};
quiz_run quiz;

// Quiz 1 asks entries 1, 5, 9, ...: odd positions get the bank's choice
// questions, even ones its fill-in questions, taken in turn, so every pass
// through the quiz shows other questions.
void deal_alternating()
{
    for (int p = 1; p <= quiz_length; ++p) {
        quest_record &entry = quest_table[std::size_t(1 + 4 * (p - 1))];
        if (p % 2 == 1)
            entry = quiz.choices[quiz.next_choice++ % quiz.choices.size()];
        else
            entry = quiz.fill_ins[quiz.next_fill_in++ % quiz.fill_ins.size()];
    }
}

// Start-up, "I Agree", every option off, quiz 1, "Start the Quiz".
bool open_quiz()
{
    start_program();
    auto *welcome = registry().find_as<Welcome>(window_id::welcome);
    if (!welcome)
        return false;
    for (int n = 1; n <= test_info.question_count; ++n) {
        const quest_record &r = quest_table[std::size_t(n)];
        (is_fill_in(r.question_type) ? quiz.fill_ins : quiz.choices).push_back(r);
    }
    if (quiz.choices.empty() || quiz.fill_ins.empty())
        return false;
    QTest::mouseClick(welcome->Start_Quiz, Qt::LeftButton);
    auto *options = registry().find_as<pick_a_quiz>(window_id::options);
    if (!options)
        return false;
    for (QCheckBox *box : {options->answer_when_wrong, options->answer_when_right, options->random_questions,
                           options->random_answers})
        box->setChecked(false);
    options->which_quiz[1]->setChecked(true);
    deal_alternating();
    QTest::mouseClick(options->Command1, Qt::LeftButton);
    quiz.window = registry().find_as<quest>(window_id::quiz);
    if (!quiz.window || !QTest::qWaitForWindowExposed(quiz.window))
        return false;
    settle();
    return true;
}

bool next_is_fill_in()
{
    const int p = question_position + 1;
    const int order = question_order[std::size_t(p)];
    return is_fill_in(quest_table[std::size_t(quiz_number + 4 * (order - 1))].question_type);
}

// Untimed: brings the quiz to a question whose successor is of the wanted
// kind. At the last question the quiz starts over from position 1 with the
// next questions of the bank, so it never ends (which would open the summary
// box).
void make_next(bool fill_in)
{
    for (;;) {
        if (question_position >= quiz_length) {
            deal_alternating();
            question_position = 0;
            right_count = 0;
            quiz.window->logic().show_quest();
            settle();
            continue;
        }
        if (next_is_fill_in() == fill_in)
            return;
        QTest::mouseClick(quiz.window->NextButton, Qt::LeftButton);
        settle();
    }
}

struct next_figures {
    bench::samples handler; // the click's handler: judging, show_quest, lay_out
    bench::samples total;   // and the posted layout, update and paint events after it
    long long paints = 0;
    long long clicks = 0;
};
next_figures to_choice;
next_figures to_fill_in;

void BM_next(benchmark::State &state, bool fill_in)
{
    next_figures &f = fill_in ? to_fill_in : to_choice;
    for (auto _ : state) {
        make_next(fill_in);
        const int paints_before = paints->paints;
        const auto t0 = bench::clock::now();
        QTest::mouseClick(quiz.window->NextButton, Qt::LeftButton);
        const auto t1 = bench::clock::now();
        settle();
        const auto t2 = bench::clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t0).count());
        f.handler.add(bench::micros(t1 - t0));
        f.total.add(bench::micros(t2 - t0));
        f.paints += paints->paints - paints_before;
        ++f.clicks;
        if (is_fill_in(current_quest.question_type) != fill_in) {
            state.SkipWithError("the question shown is not of the kind dealt");
            break;
        }
    }
}
void BM_next_to_choice(benchmark::State &state)
{
    BM_next(state, false);
}
void BM_next_to_fill_in(benchmark::State &state)
{
    BM_next(state, true);
}
BENCHMARK(BM_next_to_choice)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_next_to_fill_in)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// ---------------------------------------------------------------- the exhibit

constexpr qint64 exhibit_bytes = 5 * 1000 * 1000;

// A text file of exhibit_bytes: numbered lines of 70-odd characters with the
// given line end.
QString make_exhibit(const QString &dir, const QString &name, const char *line_end)
{
    QByteArray bytes;
    bytes.reserve(exhibit_bytes);
    for (int n = 1; bytes.size() < exhibit_bytes; ++n) {
        bytes += QByteArray::number(n).rightJustified(6, '0');
        bytes += ": drwxr-xr-x  2 root root  4096 Dec 17 04:01 /var/lib/dpkg/info/some.list";
        bytes += line_end;
    }
    bytes.truncate(exhibit_bytes);
    const QString path = dir + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

struct exhibit_figures {
    qint64 bytes = exhibit_bytes; // the size of the file
    bench::samples first; // no exhibit window open: created, filled, shown
    bench::samples again; // the window already open: filled again
    bench::samples bare;  // a bare QPlainTextEdit: readAll, decode, setPlainText, shown
};
exhibit_figures exhibit_crlf;
exhibit_figures exhibit_lf;
exhibit_figures exhibit_run = [] {
    exhibit_figures f;
    f.bytes = 2 * 1000 * 1000;
    return f;
}();
QString exhibit_path_crlf;
QString exhibit_path_lf;
QString exhibit_path_run;

// One line of the given size without a blank: nowhere to break it but anywhere.
QString make_unbroken_exhibit(const QString &dir, const QString &name, qint64 size)
{
    const QByteArray bytes(size, 'x');
    const QString path = dir + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void close_exhibit()
{
    registry().close_by_program(window_id::exhibit);
    settle();
}

void BM_exhibit(benchmark::State &state, const QString &path, exhibit_figures &f, bool open_already)
{
    for (auto _ : state) {
        if (open_already) {
            if (!registry().find(window_id::exhibit)) {
                Exhibit::show_file(path);
                settle();
            }
        } else {
            close_exhibit();
        }
        const auto t0 = bench::clock::now();
        Exhibit::show_file(path);
        settle();
        const auto t1 = bench::clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        (open_already ? f.again : f.first).add(bench::micros(t1 - t0));
        auto *window = registry().find_as<Exhibit>(window_id::exhibit);
        if (!window || window->Text1->text().size() < f.bytes) {
            state.SkipWithError("the exhibit text is not in the box");
            break;
        }
    }
    close_exhibit();
}

// The same file read, decoded and put into a plain text box of the exhibit
// box's size in a window of its own, with none of the exhibit's line-end work.
void BM_bare_text_box(benchmark::State &state, const QString &path, exhibit_figures &f)
{
    for (auto _ : state) {
        QWidget window;
        auto *box = new QPlainTextEdit(&window);
        box->setGeometry(8, 8, 569, 273);
        box->setReadOnly(true);
        window.resize(585, 318);
        settle();
        const auto t0 = bench::clock::now();
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("cannot read the exhibit file");
                break;
            }
            box->setPlainText(QString::fromLocal8Bit(file.readAll()));
        }
        window.show();
        settle();
        const auto t1 = bench::clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        f.bare.add(bench::micros(t1 - t0));
    }
}

void register_exhibit_benchmarks()
{
    auto add = [](const char *name, auto fn, int iterations = 10) {
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations)
            ->Repetitions(1);
    };
    add("BM_exhibit_crlf_first", [](benchmark::State &s) { BM_exhibit(s, exhibit_path_crlf, exhibit_crlf, false); });
    add("BM_exhibit_crlf_again", [](benchmark::State &s) { BM_exhibit(s, exhibit_path_crlf, exhibit_crlf, true); });
    add("BM_bare_text_box_crlf", [](benchmark::State &s) { BM_bare_text_box(s, exhibit_path_crlf, exhibit_crlf); });
    // A file with LF line ends is one line to the exhibit window: seconds a
    // showing, so fewer of them.
    add("BM_exhibit_lf_first", [](benchmark::State &s) { BM_exhibit(s, exhibit_path_lf, exhibit_lf, false); }, 3);
    add("BM_bare_text_box_lf", [](benchmark::State &s) { BM_bare_text_box(s, exhibit_path_lf, exhibit_lf); });
    // No bare text box here: its word wrap would take minutes a showing.
    add(
        "BM_exhibit_unbroken_first",
        [](benchmark::State &s) { BM_exhibit(s, exhibit_path_run, exhibit_run, false); }, 3);
}

void report_next(const char *name, const next_figures &f, double goal_us)
{
    if (f.clicks == 0)
        return; // left out by --benchmark_filter
    std::printf("  %s (%lld clicks, %.1f paint events a click inside the measured stretch):\n", name, f.clicks,
                f.clicks ? double(f.paints) / double(f.clicks) : 0.0);
    bench::figure("click handler (judge, show_quest, lay_out)", f.handler);
    bench::figure("click to laid out and painted", f.total);
    bench::verdict("median click to laid out and painted", f.total.median() / 1000.0, goal_us / 1000.0, "ms");
}

void report_exhibit(const char *name, const exhibit_figures &f)
{
    if (f.first.size() == 0)
        return; // left out by --benchmark_filter
    std::printf("  %s:\n", name);
    bench::figure("show_file, window created", f.first, "ms", 1e-3);
    if (f.again.size())
        bench::figure("show_file, window already open", f.again, "ms", 1e-3);
    if (f.bare.size())
        bench::figure("bare QPlainTextEdit, same file", f.bare, "ms", 1e-3);
    const double mb = double(f.bytes) / 1e6;
    std::printf("  %-44s %.1f MB/s", "show_file, window created", mb / (f.first.median() / 1e6));
    if (f.bare.size())
        std::printf("; ratio to the bare text box %.2f", f.first.median() / f.bare.median());
    std::printf(" (no goal set)\n");
}

// The offscreen platform says on every exhibit showing that it cannot raise
// a window; that line would bury the figures.
QtMessageHandler default_handler = nullptr;
void quiet_handler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (default_handler && !text.contains(u"does not support raise()"))
        default_handler(type, context, text);
}

} // namespace

int main(int argc, char **argv)
{
    default_handler = qInstallMessageHandler(quiet_handler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_OFFSCREEN_NO_GLX"))
        qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    paint_counter counter;
    paints = &counter;
    app.installEventFilter(&counter);

    QTemporaryDir dir;
    exhibit_path_crlf = make_exhibit(dir.path(), QStringLiteral("exhibit-crlf.txt"), "\r\n");
    exhibit_path_lf = make_exhibit(dir.path(), QStringLiteral("exhibit-lf.txt"), "\n");
    exhibit_path_run =
        make_unbroken_exhibit(dir.path(), QStringLiteral("exhibit-run.txt"), exhibit_run.bytes);
    if (!dir.isValid() || exhibit_path_crlf.isEmpty() || exhibit_path_lf.isEmpty() ||
        exhibit_path_run.isEmpty()) {
        std::fprintf(stderr, "cannot write the exhibit files\n");
        return 1;
    }
    if (!open_quiz()) {
        std::fprintf(stderr, "cannot open the quiz window\n");
        return 1;
    }
    register_exhibit_benchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\n== \"&NEXT ->\" to the next question, offscreen (%zu choice and %zu fill-in questions "
                "of the bank in turn)\n",
                quiz.choices.size(), quiz.fill_ins.size());
    report_next("into a choice question", to_choice, 2000.0);
    report_next("into a fill-in question", to_fill_in, 2000.0);
    std::printf("\n== exhibit of %.1f MB read and shown, offscreen\n", double(exhibit_bytes) / 1e6);
    report_exhibit("CR LF line ends (74-byte lines)", exhibit_crlf);
    report_exhibit("LF line ends (one line as shown)", exhibit_lf);
    std::printf("\n== exhibit of one %.1f MB line without a blank, offscreen\n",
                double(exhibit_run.bytes) / 1e6);
    report_exhibit("wrapped anywhere", exhibit_run);
    registry().destroy_all();
    return 0;
}
