#pragma once
// The game's shared state: plain globals of the main-loop thread, defined
// once in GameApplication.cpp (the particle-layer pointers with their
// screens). A new process starts from the initial values noted here; nothing
// in this file is saved.

#include "plat/core/Geometry.h"

namespace plat {
class Dictionary;
}
class ParticleSetup;

extern int LanguageID;                         // 10; current interface language id 0..54
extern plat::Dictionary* towerPositions;       // null; text table, retained for the run
extern bool isPlayBackground;                  // true; music on
extern bool isPlayVocal;                       // true; voices and effects on
extern bool isIphone5;                         // false; true once launched
extern int I5_Width;                           // 0; 110 once launched
extern int RunningPhase;                       // 1; 1 bath .. 6 bedtime
extern int Var_FoodView;                       // 0; food step 1..27, 0 outside
extern bool isMainScreen;                      // false
extern bool isMultiLanguagePopupOpen;          // false
extern bool isFirstTime;                       // false: the next level map slides in
extern plat::Vec2 s_tCurPos;                   // (0, 0); level map scroll position
extern ParticleSetup* levle_screen_particl;    // null; level map's particle layer
extern float ScalePixels;                      // 100.0; banner percentage + 1
extern int Makeup_cap;                         // 1
extern float Makeup_color;                     // 0.2
extern int MAkeup_Beard;                       // 1
extern int Makeup_Eye_lens;                    // 1
extern int Makeup_Eye_brows;                   // 1
extern int Makeup_Mustache;                    // 1
extern int Dress_Up_Dress;                     // 0
extern int Dress_Up_Shose;                     // 0
extern int Dress_Up_cap;                       // 0
extern int Dress_up_glass;                     // 0
extern int Dress_up_Glovse;                    // 0
extern int whichLevel;                         // 0; album owner: 2 dress-up, 7 make-up
extern bool isAlbumViewOpen;                   // false
extern bool AlbumView_del;                     // false
extern bool isDelete;                          // false
extern ParticleSetup* alabum_particl;          // null; album's particle layer
extern bool bath_view;                         // false; brushing opens at its second stage
extern ParticleSetup* bath_view_particl;       // null; tooth-brushing particle layer

// Puts every global back to its initial value, as a new process has them.
// Tests call it between cases; the game never does.
void resetGameGlobalsForTest();

// Every main screen build: the dress-up and make-up choices back to their
// initial values.
void resetDressUpAndMakeupChoices();
