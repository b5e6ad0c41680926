/*
 * Expands one seed into two Mersenne Twister generators and turns their 32-bit draws into ranges,
 * fractions and coins. All state sits in a single object made on first use; next() and
 * nextSecond() advance it, while the conversion helpers work only on the r they are given.
 */
#include "GameRandom.h"

#include <random>

#include "plat/core/Log.h"

namespace {

// splitmix64: turns the one setting into two unrelated generator seeds.
uint64_t splitmix(uint64_t& state) {
    // The state is taken by reference and moves on with each call, which is why two calls in a row
    // give different seeds. Unsigned overflow wraps, as the mixing needs.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Generators {
    uint32_t seed = GameRandom::kDefaultSeed;
    std::mt19937 primary;
    std::mt19937 second;
    GameRandom::Source primaryOverride;
    GameRandom::Source secondOverride;

    // Without this the engines would start from the library's default seed instead of
    // kDefaultSeed.
    Generators() { reseed(seed); }
    void reseed(uint32_t s) {
        seed = s;
        uint64_t state = s;
        // Both seeds come from one running state, so swapping these two lines would change every
        // sequence drawn from a given seed.
        primary.seed(static_cast<uint32_t>(splitmix(state) >> 32));
        second.seed(static_cast<uint32_t>(splitmix(state) >> 32));
        primaryOverride = nullptr;
        secondOverride = nullptr;
    }
};

Generators& generators() {
    static Generators g;
    return g;
}

constexpr double kTwoPow32 = 4294967296.0;
constexpr double kMax32 = 4294967295.0;

}  // namespace

void GameRandom::seed(uint32_t value) { generators().reseed(value); }

uint32_t GameRandom::getSeed() { return generators().seed; }

uint32_t GameRandom::next() {
    Generators& g = generators();
    // A replacement source leaves the engine untouched, so the engine later continues where it
    // stopped.
    return g.primaryOverride ? g.primaryOverride() : static_cast<uint32_t>(g.primary());
}

uint32_t GameRandom::nextSecond() {
    Generators& g = generators();
    return g.secondOverride ? g.secondOverride() : static_cast<uint32_t>(g.second());
}

int GameRandom::modPlusBase(uint32_t r, int n, int base) {
    if (!PLAT_ASSERT(n > 0, "GameRandom::modPlusBase: the range must hold at least one value")) return base;
    // The remainder is taken unsigned, so an r above INT_MAX cannot turn negative. With r = 7, n =
    // 3 and base = 1 the result is 1 + 1 = 2.
    return static_cast<int>(r % static_cast<uint32_t>(n)) + base;
}

double GameRandom::unitBy2Pow32(uint32_t r) { return static_cast<double>(r) / kTwoPow32; }

double GameRandom::unitByMax(uint32_t r) { return static_cast<double>(r) / kMax32; }

float GameRandom::spanBy2Pow32(uint32_t r, double span, double base) {
    return static_cast<float>(base + span * unitBy2Pow32(r));
}

float GameRandom::spanByMax(uint32_t r, double span, double base) {
    return static_cast<float>(base + span * unitByMax(r));
}

// Each coin uses up a whole draw, so an added flip shifts all later numbers of that source.
bool GameRandom::coinFromPrimary() { return (next() & 1u) != 0; }

bool GameRandom::coinFromSecond() { return (nextSecond() & 1u) != 0; }

void GameRandom::setPrimarySource(Source source) { generators().primaryOverride = std::move(source); }

void GameRandom::setSecondSource(Source source) { generators().secondOverride = std::move(source); }
