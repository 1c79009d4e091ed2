// A core header that reaches up into the screens: the layering check must refuse it.
#pragma once

#include "screens/app_state.h"
