#pragma once
// Timing samples and the verdict lines every benchmark prints after Google
// Benchmark's own table.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

using clock = std::chrono::steady_clock;

inline double micros(clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// The samples of one measured step, in microseconds.
struct samples {
    std::vector<double> values;

    void add(double us) { values.push_back(us); }
    std::size_t size() const { return values.size(); }
    double quantile(double q) const
    {
        if (values.empty())
            return 0.0;
        std::vector<double> v = values;
        const auto k = static_cast<std::size_t>(q * double(v.size() - 1) + 0.5);
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
        return v[k];
    }
    double median() const { return quantile(0.5); }
};

inline void heading(const char *title)
{
    std::printf("\n== %s\n", title);
}

// "name: median 12.3 us (p10 .., p90 .., n samples)".
inline void figure(const char *name, const samples &s, const char *unit = "us", double scale = 1.0)
{
    std::printf("  %-44s median %10.2f %s   (p10 %.2f, p90 %.2f, %zu samples)\n", name, s.median() * scale, unit,
                s.quantile(0.1) * scale, s.quantile(0.9) * scale, s.size());
}

// A figure against its goal: the ratio figure / goal, PASS when it is at most 1.
inline bool verdict(const char *what, double value, double goal, const char *unit)
{
    const double ratio = goal > 0 ? value / goal : 0.0;
    const bool pass = value <= goal;
    std::printf("  %-44s %.2f %s, goal <= %.2f %s, ratio %.3f  %s\n", what, value, unit, goal, unit, ratio,
                pass ? "PASS" : "FAIL");
    return pass;
}

} // namespace bench
