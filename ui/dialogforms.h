#pragma once
// The generated forms of the support, layer build-up, settings and template dialogs. Each dialog
// class derives from its form class; including them here has every form compiled with the
// library, so that a broken form shows at build time.

#include "ui_auflagerdialog.h"
#include "ui_matfreibsphdialog.h"
#include "ui_optionsdialog.h"
#include "ui_psc_datastoragemanager.h"
