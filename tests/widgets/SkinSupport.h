// Runs a skin for the length of a test and puts the program's own look back afterwards: the skin
// hooks as a program installs them, then a full look change.
#pragma once

#include "widgetcore/Ctrl.h"
#include "widgets/SkinTheme.h"
#include "widgets/Skins.h"

#include "draw/ThemeFunctions.h"
#include "services/ProcessHooks.h"

namespace JovTest {

struct SkinRun {
    explicit SkinRun(void (*skin)())
    {
        Jov::SetLookRefreshHooks(Jov::ApplyStandardSkin, skin);
        Jov::Ctrl::ReapplyLook();
    }
    ~SkinRun()
    {
        Jov::SetSkinAeroForced(false);
        Jov::SetSkinThemeReader(nullptr);
        Jov::SetThemeFunctionsMissing(false);
        Jov::SetLookRefreshHooks(Jov::ApplyStandardSkin, Jov::ApplyNativeSkin);
        Jov::Ctrl::ReapplyLook();
    }
};

}
