#pragma once
// Every action of the platform in one include.

#include "plat/actions/Blink.h"
#include "plat/actions/CompositeInterval.h"
#include "plat/actions/DelayTime.h"
#include "plat/actions/EaseActions.h"
#include "plat/actions/Easing.h"
#include "plat/actions/FadeActions.h"
#include "plat/actions/InstantActions.h"
#include "plat/actions/JumpActions.h"
#include "plat/actions/MoveActions.h"
#include "plat/actions/Repeat.h"
#include "plat/actions/RotateActions.h"
#include "plat/actions/ScaleActions.h"
#include "plat/actions/Sequence.h"
#include "plat/actions/Spawn.h"
#include "plat/actions/TintActions.h"
