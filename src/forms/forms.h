#pragma once
// Everything a window is written against.

#include "forms/color.h"
#include "forms/container.h"
#include "forms/controls.h"
#include "forms/files.h"
#include "forms/font.h"
#include "forms/form.h"
#include "forms/picture.h"
#include "forms/printer.h"
#include "forms/prop.h"
#include "forms/services.h"
