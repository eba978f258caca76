// The look variables: one line each, giving the type, the name and the default. The line makes the
// holder (which registers the variable and computes its default in state 0), the re-init function
// (the holder alone), the getter and the setter. A default may read other variables, which are then
// registered on the way.
#include "ColorMix.h"
#include "CtrlsImg.h"
#include "Look.h"
#include "LookVars.h"

namespace Jov {

// Hold registers the variable before it computes the default, so ResetLookVars can reach it from
// its first use, and variables the default reads come later in the registry unless they were there
// already. The state is still 0 while the default is computed, so defaults must never read each
// other in a circle: the getters would call each other without end. The setter goes through Hold
// too, which registers the variable and may compute a default that is overwritten at once; state 2
// then marks the value as set until the next reset.
#define LOOK_VAR(T, Name, Default)                                                   \
    static void Reinit##Name();                                                      \
    static LookVar<T>& Hold##Name()                                                  \
    {                                                                                \
        static LookVar<T> var;                                                       \
        if (var.state == 0) {                                                        \
            RegisterLookVar(&var.state, &var.registered, Reinit##Name);              \
            var.value = (Default);                                                   \
            var.state = 1;                                                           \
        }                                                                            \
        return var;                                                                  \
    }                                                                                \
    static void Reinit##Name() { Hold##Name(); }                                     \
    T Name() { return Hold##Name().value; }                                          \
    void Set##Name(T v)                                                              \
    {                                                                                \
        LookVar<T>& var = Hold##Name();                                              \
        var.state = 2;                                                               \
        var.value = v;                                                               \
    }

namespace {

// Colours are written as the 32-bit word 0x00BBGGRR.
Color Word(dword word)
{
    // Red is the lowest byte: 0x800000 is blue 128, a navy, and 0xC0FFFF is red 255, green 255 and
    // blue 192, a pale yellow.
    return Color::FromRaw(word);
}

Color MarkOn(Color paper)
{
    return Word(IsDarkColor(paper) ? 0xC0FFFF : 0xFF0000);
}

}

// A default that reads another variable is computed once and then held. If LookScrollArrowLength
// is read while LookEdgeButtonWidth is 17, SetLookEdgeButtonWidth(20) leaves it at 17 until a
// reset returns it to state 0. The getters are declared in LookVars.h, so a line may read
// variables defined below it.
LOOK_VAR(Color, LookFace,                 Word(0xC0C0C0))
LOOK_VAR(Color, LookPaper,                Word(0xFFFFFF))
LOOK_VAR(Color, LookText,                 Word(0x000000))
LOOK_VAR(Color, LookHighlight,            Word(0x800000))
LOOK_VAR(Color, LookHighlightText,        Word(0xFFFFFF))
LOOK_VAR(Color, LookMenu,                 Word(0xC0C0C0))
LOOK_VAR(Color, LookMenuText,             Word(0x000000))
LOOK_VAR(Color, LookInfo,                 Word(0xC0FFFF))
LOOK_VAR(Color, LookInfoText,             Word(0x000000))
LOOK_VAR(Color, LookLight,                Word(0xFFFFFF))
LOOK_VAR(Color, LookShadow,               Word(0x808080))
LOOK_VAR(Color, LookDisabledText,         Word(0x808080))
LOOK_VAR(Color, LookLabelText,            LookText())
LOOK_VAR(Color, LookLightFace,            BlendColors(LookFace(), LookLight(), 128))
LOOK_VAR(Color, LookDarkShadow,           BlendColors(LookShadow(), LookText(), 128))
LOOK_VAR(Color, LookFieldFrame,           BlendColors(LookHighlight(), LookShadow(), 128))
LOOK_VAR(Color, LookMark,                 MarkOn(LookPaper()))
LOOK_VAR(Color, LookMenuMark,             MarkOn(LookMenu()))
LOOK_VAR(Color, LookLabelBoxLine,         LookShadow())
LOOK_VAR(Color, LookLabelBoxText,         Word(0xFF0000))
LOOK_VAR(Color, LookLabelBoxDisabledText, LookDisabledText())

LOOK_VAR(Value, LookTopSeparatorShadow,   Value(LookShadow()))
LOOK_VAR(Value, LookTopSeparatorLight,    Value(LookLight()))
LOOK_VAR(Value, LookViewEdge,             Value(CtrlsImg::VE()))
LOOK_VAR(Image, LookSizeGrip,             CtrlsImg::SizeGrip())
LOOK_VAR(Image, LookYesButtonImage,       Image())
LOOK_VAR(Image, LookNoButtonImage,        Image())
LOOK_VAR(Image, LookAbortButtonImage,     Image())
LOOK_VAR(Image, LookRetryButtonImage,     Image())

LOOK_VAR(int,   LookGuiStyle,             1)
LOOK_VAR(int,   LookDropShadows,          1)
LOOK_VAR(int,   LookPopUpEffect,          1)
LOOK_VAR(int,   LookDragFullWindow,       1)
LOOK_VAR(int,   LookAltRevealsAccessKeys, 1)
LOOK_VAR(int,   LookSparingAccessKeys,    0)
LOOK_VAR(int,   LookSwapOkCancel,         0)
LOOK_VAR(int,   LookEdgeButtonWidth,      17)
LOOK_VAR(int,   LookScrollArrowLength,    LookEdgeButtonWidth())
LOOK_VAR(int,   LookDoubleClickTime,      500)
LOOK_VAR(int,   LookDragDistance,         4)
LOOK_VAR(int,   LookToolTipDelay,         1000)
LOOK_VAR(int,   LookMinHeightExtra,       0)

LOOK_VAR(Color, LookBlack,                Word(0x000000))
LOOK_VAR(Color, LookMaroon,               Word(0x000080))
LOOK_VAR(Color, LookGreen,                Word(0x008000))
LOOK_VAR(Color, LookOlive,                Word(0x008080))
LOOK_VAR(Color, LookNavy,                 Word(0x800000))
LOOK_VAR(Color, LookTeal,                 Word(0x808000))
LOOK_VAR(Color, LookGray,                 Word(0x808080))
LOOK_VAR(Color, LookSilver,               Word(0xC0C0C0))
LOOK_VAR(Color, LookRed,                  Word(0x0000FF))
LOOK_VAR(Color, LookLime,                 Word(0x00FF00))
LOOK_VAR(Color, LookYellow,               Word(0x00FFFF))
LOOK_VAR(Color, LookBlue,                 Word(0xFF0000))
LOOK_VAR(Color, LookMagenta,              Word(0xFF00FF))
LOOK_VAR(Color, LookAqua,                 Word(0xFFFF00))
LOOK_VAR(Color, LookWhite,                Word(0xFFFFFF))
LOOK_VAR(Color, LookViolet,               Word(0xFF0080))
LOOK_VAR(Color, LookPaleYellow,           Word(0xC0FFFF))
LOOK_VAR(Color, LookLightGray,            Word(0xE0E0E0))

#undef LOOK_VAR

const SystemLookColor SystemLookColorTable[SYSTEM_LOOK_COLOR_COUNT] = {
    { SetLookFace,          15 },   // COLOR_BTNFACE
    { SetLookPaper,          5 },   // COLOR_WINDOW
    { SetLookText,           8 },   // COLOR_WINDOWTEXT
    { SetLookHighlight,     13 },   // COLOR_HIGHLIGHT
    { SetLookHighlightText, 14 },   // COLOR_HIGHLIGHTTEXT
    { SetLookMenu,           4 },   // COLOR_MENU
    { SetLookMenuText,       7 },   // COLOR_MENUTEXT
    { SetLookInfo,          24 },   // COLOR_INFOBK
    { SetLookInfoText,      23 },   // COLOR_INFOTEXT
    { SetLookLight,         20 },   // COLOR_BTNHIGHLIGHT
    { SetLookShadow,        16 },   // COLOR_BTNSHADOW
};

Vector<LookVarEntry>& LookVarRegistry()
{
    // A local static, as variables may be first used while other files' statics are still being
    // built, perhaps before a file-level vector here would exist.
    static Vector<LookVarEntry> registry;
    return registry;
}

void RegisterLookVar(byte* state, byte* registered, void (*reinit)())
{
    // This flag is separate from the state because a reset clears the state alone: the next use
    // computes the default again and comes through here without adding a second entry.
    if (*registered == 1)
        return;
    // The reference is good only until the registry grows, so both fields are filled before a
    // default can register further variables.
    LookVarEntry& e = LookVarRegistry().AddNew();
    e.state = state;
    e.reinit = reinit;
    *registered = 1;
}

void ResetLookVars()
{
    // Variables in state 2 are reset as well, so settings meant to last must be written again
    // afterwards. If SetLookEdgeButtonWidth(20) is called straight after a reset, the next
    // LookScrollArrowLength() gives 20.
    for (LookVarEntry& e : LookVarRegistry())
        *e.state = 0;
    // Later resets add nothing, as the chain refuses duplicates; functions registered after the
    // first reset stay newer and are asked before the standard one.
    RegisterLookFunction(StandardLookFunction);
}

// A re-init may register variables its default reads for the first time, growing the registry.
void ReinitLookVars()
{
    Vector<LookVarEntry>& registry = LookVarRegistry();
    // The count is read again on each pass, so entries added by a re-init are visited too; a look
    // variable among them is already in state 1 and is left alone. Variables in state 2 are passed
    // over in the same way, so values set since the reset survive.
    for (int i = 0; i < registry.GetCount(); i++)
        registry[i].reinit();
}

}
