/*
 * Pure functions that map a time fraction to an eased one, with 0 and 1 mapping exactly to
 * themselves. The power, sine, back and bounce curves send their formula through withExactEnds();
 * other times, even outside 0..1, reach the formula unclamped.
 */
#include "plat/actions/Easing.h"

#include <cmath>

namespace plat::easing {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// The ends are exact whatever rounding the formula does.
template <class F>
float withExactEnds(float t, F f) {
    if (t == 0.f) return 0.f;
    if (t == 1.f) return 1.f;
    return f(t);
}

}  // namespace

float linear(float t) { return t; }

float easeIn(float t, float rate) {
    return withExactEnds(t, [rate](float x) { return std::pow(x, rate); });
}

float easeOut(float t, float rate) {
    return withExactEnds(t, [rate](float x) { return std::pow(x, 1.f / rate); });
}

float easeInOut(float t, float rate) {
    return withExactEnds(t, [rate](float x) {
        // Doubling splits the curve at t 0.5: the first half is the ease-in at half size, the
        // second its mirror image ending at 1.
        x *= 2.f;
        if (x < 1.f) return 0.5f * std::pow(x, rate);
        return 1.f - 0.5f * std::pow(2.f - x, rate);
    });
}

float sineIn(float t) {
    return withExactEnds(t, [](float x) { return 1.f - std::cos(x * kPi / 2.f); });
}

float sineOut(float t) {
    return withExactEnds(t, [](float x) { return std::sin(x * kPi / 2.f); });
}

float sineInOut(float t) {
    return withExactEnds(t, [](float x) { return -0.5f * (std::cos(kPi * x) - 1.f); });
}

float backIn(float t) {
    return withExactEnds(t, [](float x) {
        const float s = kBackOvershoot;
        // With a positive s this is negative while x is between 0 and s / (s + 1), so the motion
        // pulls back before it goes forward.
        return x * x * ((s + 1.f) * x - s);
    });
}

float backOut(float t) {
    return withExactEnds(t, [](float x) {
        const float s = kBackOvershoot;
        x -= 1.f;
        return x * x * ((s + 1.f) * x + s) + 1.f;
    });
}

float backInOut(float t) {
    return withExactEnds(t, [](float x) {
        const float s = kBackOvershoot * 1.525f;
        x *= 2.f;
        if (x < 1.f) return 0.5f * (x * x * ((s + 1.f) * x - s));
        x -= 2.f;
        return 0.5f * (x * x * ((s + 1.f) * x + s)) + 1.f;
    });
}

float bounceOut(float t) {
    return withExactEnds(t, [](float x) {
        // Four parabolas: 7.5625 is 2.75 squared, so the first reaches 1 at 1 / 2.75. The later
        // ones dip to 0.75, 0.9375 and 0.984375, each dip a quarter as deep as the one before, and
        // they meet at 1.
        if (x < 1.f / 2.75f) return 7.5625f * x * x;
        if (x < 2.f / 2.75f) {
            x -= 1.5f / 2.75f;
            return 7.5625f * x * x + 0.75f;
        }
        if (x < 2.5f / 2.75f) {
            x -= 2.25f / 2.75f;
            return 7.5625f * x * x + 0.9375f;
        }
        x -= 2.625f / 2.75f;
        return 7.5625f * x * x + 0.984375f;
    });
}

float bounceIn(float t) {
    return withExactEnds(t, [](float x) { return 1.f - bounceOut(1.f - x); });
}

float bounceInOut(float t) {
    return withExactEnds(t, [](float x) {
        // Each half runs a whole bounce at half height: 0.25 gives 0.5 * (1 - bounceOut(0.5)),
        // about 0.117.
        if (x < 0.5f) return 0.5f * (1.f - bounceOut(1.f - 2.f * x));
        return 0.5f * bounceOut(2.f * x - 1.f) + 0.5f;
    });
}

}  // namespace plat::easing
