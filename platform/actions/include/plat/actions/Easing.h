#pragma once
// Easing curves: progress t (0..1) to eased progress. Every curve gives
// exactly 0 at t = 0 and exactly 1 at t = 1; back curves leave 0..1 on the
// way (overshoot 1.70158; in-out 1.70158 * 1.525), bounce curves stay inside.
// Values of t outside 0..1 (an easing of an easing) follow the formulas.

namespace plat::easing {

constexpr float kBackOvershoot = 1.70158f;

float linear(float t);
// In: t^rate. Out: t^(1/rate), as the common engine has it (not the mirror
// of In).
float easeIn(float t, float rate);
float easeOut(float t, float rate);
// First half t^rate scaled into 0..0.5, second half mirrored.
float easeInOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float backIn(float t);
float backOut(float t);
float backInOut(float t);
float bounceOut(float t);
float bounceIn(float t);
float bounceInOut(float t);

}  // namespace plat::easing
