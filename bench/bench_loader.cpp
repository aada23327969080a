// The loader chain: one load_questions() fills all 204 questions and
// test_info, as the welcome window's load does on every showing. Timed per
// call, with every heap allocation of the call counted and, once, traced
// back to where it was made.

#include "alloc_hook.h"
#include "bench_report.h"

#include "app/shared_state.h"
#include "bank/load_questions.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr double goal_us = 20.0;

bench::samples fill_times;
std::size_t fills = 0;
std::size_t fill_allocs = 0;
std::size_t fill_bytes = 0;

void BM_load_questions(benchmark::State &state)
{
    load_questions(); // the first fill, as at start-up; every later one is a refill
    std::size_t allocs = 0;
    for (auto _ : state) {
        alloc_hook::counting_scope count;
        const auto t0 = bench::clock::now();
        load_questions();
        const auto t1 = bench::clock::now();
        const alloc_hook::tally seen = count.read();
        benchmark::ClobberMemory();
        const double us = bench::micros(t1 - t0);
        state.SetIterationTime(us * 1e-6);
        fill_times.add(us);
        allocs += seen.calls;
        fill_allocs += seen.calls;
        fill_bytes += seen.bytes;
        ++fills;
    }
    state.counters["allocs/fill"] = benchmark::Counter(double(allocs) / double(state.iterations()));
}
BENCHMARK(BM_load_questions)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The bank's texts after a fill: how many there are, how many explanations
// span more than one line, and how many texts own heap storage (a text
// handed over without a copy has no capacity of its own).
struct bank_texts {
    int texts = 0;
    int multi_line = 0;
    int owning = 0;
    int owning_single_line = 0;
};

bank_texts survey()
{
    bank_texts t;
    auto look = [&t](const QString &s, bool explanation) {
        if (s.isEmpty())
            return;
        ++t.texts;
        const bool multi = explanation && s.contains(u"\r\n");
        t.multi_line += multi;
        if (s.capacity() > 0) {
            ++t.owning;
            t.owning_single_line += !multi;
        }
    };
    for (int n = 1; n <= test_info.question_count; ++n) {
        const quest_record &r = quest_table[std::size_t(n)];
        look(r.question, false);
        look(r.explanation, true);
        look(r.clue, false);
        look(r.question_type, false);
        look(r.footnote, false);
        for (std::size_t k = 1; k <= 6; ++k)
            look(r.answer[k], false);
        for (std::size_t k = 1; k <= 3; ++k) {
            look(r.diagram_file[k], false);
            look(r.exhibit_file[k], false);
        }
    }
    return t;
}

// Where the allocations of one refill come from, grouped by call stack.
void trace_one_fill()
{
    std::size_t seen = 0;
    std::vector<alloc_hook::site> sites;
    {
        alloc_hook::recording_scope record(1024);
        load_questions();
        sites = record.sites(&seen);
    }
    struct group {
        int count = 0;
        std::size_t min_bytes = ~std::size_t(0);
        std::size_t max_bytes = 0;
    };
    std::map<std::string, group> groups;
    for (const alloc_hook::site &s : sites) {
        std::string stack;
        for (std::size_t f = 0; f < s.frames.size() && f < 4; ++f)
            stack += (f ? "\n        <- " : "") + s.frames[f];
        group &g = groups[stack];
        ++g.count;
        g.min_bytes = std::min(g.min_bytes, s.bytes);
        g.max_bytes = std::max(g.max_bytes, s.bytes);
    }
    std::printf("  where the allocations of one refill are made (%zu in all):\n", seen);
    for (const auto &[stack, g] : groups)
        std::printf("    %d x %zu..%zu bytes at\n        %s\n", g.count, g.min_bytes, g.max_bytes, stack.c_str());
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (fills == 0)
        return 0;

    bench::heading("loader chain: load_questions() -> load_questions_5(), all questions and test_info");
    const bank_texts texts = survey();
    std::printf("  questions %d, texts %d, multi-line explanations %d, texts owning heap storage %d "
                "(single-line: %d)\n",
                int(test_info.question_count), texts.texts, texts.multi_line, texts.owning,
                texts.owning_single_line);
    bench::figure("time of one fill", fill_times);
    const double allocs_per_fill = double(fill_allocs) / double(fills);
    std::printf("  %-44s %.2f (%.0f bytes), allowed %d (the multi-line joins)\n", "heap allocations per fill",
                allocs_per_fill, double(fill_bytes) / double(fills), texts.multi_line);
    trace_one_fill();
    std::printf("  verdict:\n");
    bench::verdict("median time of one fill", fill_times.median(), goal_us, "us");
    const bool alloc_pass = allocs_per_fill <= double(texts.multi_line) && texts.owning_single_line == 0;
    std::printf("  %-44s %.2f per fill, goal <= %d, ratio %.3f  %s\n", "allocations (none for single-line texts)",
                allocs_per_fill, texts.multi_line,
                texts.multi_line ? allocs_per_fill / texts.multi_line : allocs_per_fill,
                alloc_pass ? "PASS" : "FAIL");
    return 0;
}
