#include "random_source.h"

#include <chrono>
#include <cmath>

namespace {
random_source *installed = nullptr;
}

random_source::random_source()
{
    reseed();
}

void random_source::reseed()
{
    // Nanoseconds from the clock, plus a counter, so two reseeds within the
    // same clock tick still give different sequences.
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch();
    const auto ns = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    ++reseeds_;
    std::seed_seq seq{static_cast<std::uint32_t>(ns), static_cast<std::uint32_t>(ns >> 32),
                      static_cast<std::uint32_t>(reseeds_)};
    generator_.seed(seq);
}

float random_source::draw()
{
    // 24 random bits: exactly representable in a float, always below 1.
    return static_cast<float>(generator_() >> 8) * 0x1p-24f;
}

int random_source::draw_index(int n)
{
    return static_cast<int>(std::floor(static_cast<double>(draw()) * n)) + 1;
}

random_source &random_source::current()
{
    static random_source own;
    return installed ? *installed : own;
}

void random_source::install(random_source *source)
{
    installed = source;
}
