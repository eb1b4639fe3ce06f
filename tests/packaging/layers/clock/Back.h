#pragma once

#include "alarms/Up.h"
