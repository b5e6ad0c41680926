#pragma once
// The game's random numbers: one uniform 32-bit source r and a second
// generator that some screens take their coin flips from. Both are seeded
// from one setting (the desktop host's --seed, else kDefaultSeed), so a run
// with the same seed and the same inputs draws the same numbers.
//
// Screens turn r into what they need with the helpers below. The two span
// helpers are deliberately kept apart: some screens scale r by 1 / 2^32
// (a value in [0, 1)), others by 1 / 4294967295 (a value in [0, 1], 1 for the
// largest r); each screen uses the one its rule names.
//
//   uint32_t r = GameRandom::next();
//   int pick = GameRandom::modPlusBase(r, 3, 1);          // 1..3
//   float delay = GameRandom::spanBy2Pow32(r, 2.0, 0.0);  // 0 .. < 2 s
//   bool heads = GameRandom::coinFromSecond();
//
// Tests seed both with seed(), or replace either source with a function of
// their own (an empty function puts the generator back). Main-loop thread
// only, like the rest of the game.

#include <cstdint>
#include <functional>

class GameRandom {
public:
    using Source = std::function<uint32_t()>;

    static constexpr uint32_t kDefaultSeed = 1225;

    // Seeds both generators from one value and drops any replacement source.
    static void seed(uint32_t value);
    static uint32_t getSeed();

    // The next r of the primary uniform source, 0..4294967295.
    static uint32_t next();
    // The next value of the second generator (coins only).
    static uint32_t nextSecond();

    // r modulo n, plus base. n must be positive: otherwise the assertion
    // report and base.
    static int modPlusBase(uint32_t r, int n, int base);
    // r / 2^32, in [0, 1) - in double: a float could round the largest r up to 1.
    static double unitBy2Pow32(uint32_t r);
    // r / 4294967295, in [0, 1].
    static double unitByMax(uint32_t r);
    // base + span * r / 2^32 and base + span * r / 4294967295.
    static float spanBy2Pow32(uint32_t r, double span, double base);
    static float spanByMax(uint32_t r, double span, double base);

    // A coin: the lowest bit of the next value of the primary source or of
    // the second generator (true when it is 1).
    static bool coinFromPrimary();
    static bool coinFromSecond();

    // Tests: replace a source (empty: the seeded generator again).
    static void setPrimarySource(Source source);
    static void setSecondSource(Source source);

    GameRandom() = delete;
};
