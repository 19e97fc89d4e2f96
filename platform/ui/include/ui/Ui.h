#pragma once

// The whole layer, for source files that use much of it.

#include "ui/Button.h"
#include "ui/Config.h"
#include "ui/Controller.h"
#include "ui/Graph.h"
#include "ui/Group.h"
#include "ui/List.h"
#include "ui/Loader.h"
#include "ui/ObjectFactory.h"
#include "ui/Package.h"
#include "ui/Root.h"
#include "ui/Slider.h"
#include "ui/TextInput.h"
#include "ui/Transition.h"
#include "ui/Tween.h"
