#pragma once
// The program's one source of randomness: uniform draws in [0, 1) in single
// precision, reseeded from a high-resolution clock. Tests install a scripted
// source in its place.

#include <cstdint>
#include <random>

class random_source {
public:
    random_source();
    virtual ~random_source() = default;
    random_source(const random_source &) = delete;
    random_source &operator=(const random_source &) = delete;

    virtual void reseed();
    virtual float draw();

    // Int(draw x n) + 1, with the product in double precision: 1..n.
    int draw_index(int n);

    // The source in use; the program's own clock-seeded one unless a test
    // has installed another (nullptr restores the program's own).
    static random_source &current();
    static void install(random_source *source);

private:
    std::mt19937 generator_;
    std::uint64_t reseeds_ = 0;
};
