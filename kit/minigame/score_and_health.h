/*
 * Keeps a mini-game's health and score as plain numbers and gives each of four namespaces its own
 * type for them.
 */
#pragma once

namespace kit {

// A game's counters, unbounded both ways: health may fall below 0 and the score may go negative.
struct ScoreAndHealthRecord {
    int Health = 5;
    int GameCurrentScore = 0;

    ScoreAndHealthRecord() = default;
    ScoreAndHealthRecord(int StartHealth, int StartScore)
        : Health(StartHealth), GameCurrentScore(StartScore) {}

    int getScore() const { return GameCurrentScore; }
    int getHealth() const { return Health; }
    void UpdateScore(int Increament) { GameCurrentScore += Increament; }
    // Subtracts, unlike UpdateScore: from 5, a Change of 2 leaves 3 and a Change of -1 gives 6.
    void UpdateHealth(int Change) { Health -= Change; }
};

}  // namespace kit

// The using line brings in the two-value constructor; a record made without values starts at the
// defaults, 5 and 0.
#define KIT_SCORE_AND_HEALTH_MANAGER                           \
    struct ScoreAndHealthManager : kit::ScoreAndHealthRecord { \
        using kit::ScoreAndHealthRecord::ScoreAndHealthRecord; \
    }

namespace Class9::Parallel {
KIT_SCORE_AND_HEALTH_MANAGER;
}
namespace Class9::triangle {
KIT_SCORE_AND_HEALTH_MANAGER;
}
namespace Class9::Proabability {
KIT_SCORE_AND_HEALTH_MANAGER;
}
namespace Class9::Food {
KIT_SCORE_AND_HEALTH_MANAGER;
}

#undef KIT_SCORE_AND_HEALTH_MANAGER
