#pragma once
// A random source that plays back a fixed list of draws and counts them.

#include "quiz/random_source.h"

#include <QList>

class scripted_random : public random_source {
public:
    explicit scripted_random(QList<float> draws = {}) : draws_(std::move(draws)) {}

    void reseed() override { ++reseeds; }
    float draw() override
    {
        ++draws_taken;
        if (draws_.isEmpty())
            return 0.0f;
        const float r = draws_.at(next_ % draws_.size());
        ++next_;
        return r;
    }

    int reseeds = 0;
    int draws_taken = 0;

private:
    QList<float> draws_;
    qsizetype next_ = 0;
};
