#pragma once
// Everything of the math module in one include.
#include "platform/math/Angles.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Euler.h"
#include "platform/math/IntRules.h"
#include "platform/math/Matrix.h"
#include "platform/math/Quat.h"
#include "platform/math/Rect.h"
#include "platform/math/Scalar.h"
#include "platform/math/Vec.h"
