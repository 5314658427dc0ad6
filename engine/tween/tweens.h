#pragma once
// Everything of the tween library: include this one header.
#include "engine/tween/ease.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/ui_tweens.h"
