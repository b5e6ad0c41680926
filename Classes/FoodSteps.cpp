/*
 * Holds the order of the food steps as a constant table and pairs each kind with the object that
 * plays it. FoodView looks its row up with foodStep() when it is built, then passes the row's kind
 * to foodKind() each time it needs the behaviour. Nothing here changes after construction, so step
 * progress and drag state have to live in FoodView.
 */
#include "FoodSteps.h"

#include <array>

#include "FoodBurger.h"
#include "FoodCompletion.h"
#include "FoodCutting.h"
#include "FoodGlass.h"
#include "FoodHoney.h"
#include "FoodLid.h"
#include "FoodMilk.h"
#include "FoodMixer.h"
#include "FoodPieces.h"
#include "plat/core/Log.h"

namespace {

// Most voices serve several rows: a new file name in kMilkVoice, for example, changes steps 3, 8,
// 14 and 21 together.
constexpr const char* kVegetableVoice = "Let's cut some Vegetables for a Burger.mp3";
constexpr const char* kFruitVoice = "Let's cut some fruit for the milk shake.mp3";
constexpr const char* kMilkVoice = "Let's make some yummy milk shake.mp3";
constexpr const char* kMixerVoice = "Time to put it on.mp3";
constexpr const char* kGlassVoice = "Your milkshakes done,it looks yummy.mp3";
constexpr const char* kFruitPiecesVoice = "Let's add the fruits into the mixer.mp3";

using K = FoodKind;

// The chain, in order.
const std::array<FoodStep, kFoodStepCount> kChain{{
    {1, K::Cutting, kVegetableVoice, 0},
    {2, K::Burger, "Let's make a burger now.mp3", 0},
    {3, K::Milk, kMilkVoice, 0},
    {4, K::Pieces, "chocolates are my favourite.mp3", 0},
    {5, K::Lid, "", 0},
    {6, K::Mixer, kMixerVoice, 0},
    {7, K::Glass, kGlassVoice, 0},
    {8, K::Milk, kMilkVoice, 0},
    {9, K::Cutting, kFruitVoice, 6},
    {10, K::Pieces, kFruitPiecesVoice, 0},
    {11, K::Lid, "", 0},
    {12, K::Mixer, kMixerVoice, 0},
    {13, K::Glass, kGlassVoice, 0},
    {14, K::Milk, kMilkVoice, 0},
    {15, K::Honey, "", 0},
    {16, K::Cutting, kFruitVoice, 1},
    {17, K::Pieces, kFruitPiecesVoice, 0},
    {18, K::Lid, "", 0},
    {19, K::Mixer, kMixerVoice, 0},
    {20, K::Glass, kGlassVoice, 0},
    {21, K::Milk, kMilkVoice, 0},
    {22, K::Cutting, kFruitVoice, 2},
    {23, K::Pieces, kFruitPiecesVoice, 0},
    {24, K::Lid, "", 0},
    {25, K::Mixer, kMixerVoice, 0},
    {26, K::Glass, kGlassVoice, 0},
    {27, K::Completion, "Level Completed.mp3", 0},
}};

}  // namespace

// Accepts any number and always returns a valid row, so the caller need not check the range. Both
// 0 and 28 give step 1.
const FoodStep& foodStep(int number) {
    if (number < 1 || number > kFoodStepCount) {
        plat::logModule("FoodView", "there is no food step %d; step 1 is shown", number);
        return kChain[0];
    }
    // The row is found by position, not by its number field, so the table must stay sorted without
    // gaps: step 15 reads kChain[14], the honey row.
    return kChain[static_cast<size_t>(number - 1)];
}

const char* foodKindName(FoodKind kind) {
    switch (kind) {
        case K::Cutting: return "cutting";
        case K::Burger: return "burger";
        case K::Milk: return "milk";
        case K::Pieces: return "pieces";
        case K::Lid: return "lid";
        case K::Mixer: return "mixer";
        case K::Glass: return "glass";
        case K::Honey: return "honey";
        case K::Completion: return "completion";
    }
    // Reached only by a value that matches no enumerator above.
    return "?";
}

const FoodStepKind& foodKind(FoodKind kind) {
    // Function-local statics are constructed on the first call and live until the program ends, so
    // the returned references stay valid across scene changes. All steps of a kind share one
    // object, which is why it must not keep data of its own.
    static const FoodCutting cutting;
    static const FoodBurger burger;
    static const FoodCompletion completion;
    static const FoodMilk milk;
    static const FoodPieces pieces;
    static const FoodLid lid;
    static const FoodMixer mixer;
    static const FoodGlass glass;
    static const FoodHoney honey;
    switch (kind) {
        case K::Cutting: return cutting;
        case K::Burger: return burger;
        case K::Completion: return completion;
        case K::Milk: return milk;
        case K::Pieces: return pieces;
        case K::Lid: return lid;
        case K::Mixer: return mixer;
        case K::Glass: return glass;
        case K::Honey: return honey;
    }
    return cutting;
}
