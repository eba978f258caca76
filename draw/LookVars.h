// Look variables: the adjustable look-and-feel settings every widget reads through a getter
// (LookFace(), LookDragDistance()...), never from Windows. Each is a static record made on first use
// whose default is computed lazily, possibly from other variables; a setter writes it explicitly.
// ResetLookVars puts every variable back to "default to compute" before the system look writes what
// it takes from Windows, so variables it does not write follow the new values. Widget style records
// share the record header and the registry.
#pragma once

#include "draw/Image.h"
#include "foundation/Vector.h"

namespace Jov {

// The record of one variable. state: 0 the default is to be computed, 1 it holds its default, 2 a
// setter wrote it. registered: 1 once the re-init function is in the registry. link: null for a look
// variable (a style record points it at its standard copy).
template <class T>
struct LookVar {
    byte  state = 0;
    byte  registered = 0;
    void* link = nullptr;
    T     value = T();
};

#if !defined(_WIN64)
static_assert(sizeof(LookVar<Color>) == 12, "two state bytes, the link pointer, then the value");
#endif

struct LookVarEntry : Moveable<LookVarEntry> {
    byte* state;
    void (*reinit)();
};

// In the order the variables were first used; entries are never removed.
Vector<LookVarEntry>& LookVarRegistry();
// Appends {state, reinit} and sets *registered to 1, unless it is 1 already.
void RegisterLookVar(byte* state, byte* registered, void (*reinit)());
// Every registered state to 0 (the values stay until their next use), and the standard look function
// into the look-function chain.
void ResetLookVars();
// Every re-init function in registry order, so each variable in state 0 computes its default now.
void ReinitLookVars();
// SystemParametersInfoA(action, 0, &v, 0) with an int v succeeded and v is not 0.
bool QuerySystemFlag(unsigned action);

// The Windows colours the system look copies into the variables: a setter and a COLOR_ index each.
struct SystemLookColor {
    void (*set)(Color c);
    int  index;
};

enum { SYSTEM_LOOK_COLOR_COUNT = 11 };
extern const SystemLookColor SystemLookColorTable[SYSTEM_LOOK_COLOR_COUNT];

// Colours written by the system look (from the Windows colour named) and their dependants.
Color LookFace();                  void SetLookFace(Color c);                  // COLOR_BTNFACE
Color LookPaper();                 void SetLookPaper(Color c);                 // COLOR_WINDOW
Color LookText();                  void SetLookText(Color c);                  // COLOR_WINDOWTEXT
Color LookHighlight();             void SetLookHighlight(Color c);             // COLOR_HIGHLIGHT
Color LookHighlightText();         void SetLookHighlightText(Color c);         // COLOR_HIGHLIGHTTEXT
Color LookMenu();                  void SetLookMenu(Color c);                  // COLOR_MENU
Color LookMenuText();              void SetLookMenuText(Color c);              // COLOR_MENUTEXT
Color LookInfo();                  void SetLookInfo(Color c);                  // COLOR_INFOBK
Color LookInfoText();              void SetLookInfoText(Color c);              // COLOR_INFOTEXT
Color LookLight();                 void SetLookLight(Color c);                 // COLOR_BTNHIGHLIGHT
Color LookShadow();                void SetLookShadow(Color c);                // COLOR_BTNSHADOW
Color LookDisabledText();          void SetLookDisabledText(Color c);          // COLOR_GRAYTEXT
Color LookLabelText();             void SetLookLabelText(Color c);             // LookText()
Color LookLightFace();             void SetLookLightFace(Color c);             // LookFace and LookLight halved
Color LookDarkShadow();            void SetLookDarkShadow(Color c);            // LookShadow and LookText halved
Color LookFieldFrame();            void SetLookFieldFrame(Color c);            // LookHighlight and LookShadow halved
// The access-key underline on the paper and in menus: pale yellow on dark, blue on light.
Color LookMark();                  void SetLookMark(Color c);
Color LookMenuMark();              void SetLookMenuMark(Color c);
Color LookLabelBoxLine();          void SetLookLabelBoxLine(Color c);          // LookShadow()
Color LookLabelBoxText();          void SetLookLabelBoxText(Color c);
Color LookLabelBoxDisabledText();  void SetLookLabelBoxDisabledText(Color c);  // LookDisabledText()

// Looks and images.
Value LookTopSeparatorShadow();    void SetLookTopSeparatorShadow(Value v);    // LookShadow()
Value LookTopSeparatorLight();     void SetLookTopSeparatorLight(Value v);     // LookLight()
Value LookViewEdge();              void SetLookViewEdge(Value v);              // CtrlsImg "VE"
Image LookSizeGrip();              void SetLookSizeGrip(Image img);            // CtrlsImg "SizeGrip"
Image LookYesButtonImage();        void SetLookYesButtonImage(Image img);
Image LookNoButtonImage();         void SetLookNoButtonImage(Image img);
Image LookAbortButtonImage();      void SetLookAbortButtonImage(Image img);
Image LookRetryButtonImage();      void SetLookRetryButtonImage(Image img);

// Numbers and switches.
int LookGuiStyle();                void SetLookGuiStyle(int v);                // 1 classic, 2 themed
int LookDropShadows();             void SetLookDropShadows(int v);
int LookPopUpEffect();             void SetLookPopUpEffect(int v);             // 0 none, 1 slide, 2 fade
int LookDragFullWindow();          void SetLookDragFullWindow(int v);
int LookAltRevealsAccessKeys();    void SetLookAltRevealsAccessKeys(int v);
int LookSparingAccessKeys();       void SetLookSparingAccessKeys(int v);
int LookSwapOkCancel();            void SetLookSwapOkCancel(int v);
int LookEdgeButtonWidth();         void SetLookEdgeButtonWidth(int v);
int LookScrollArrowLength();       void SetLookScrollArrowLength(int v);       // LookEdgeButtonWidth()
int LookDoubleClickTime();         void SetLookDoubleClickTime(int v);         // milliseconds
int LookDragDistance();            void SetLookDragDistance(int v);            // pixels
int LookToolTipDelay();            void SetLookToolTipDelay(int v);            // milliseconds
int LookMinHeightExtra();          void SetLookMinHeightExtra(int v);

// The adjustable palette; only its setters write it.
Color LookBlack();                 void SetLookBlack(Color c);
Color LookMaroon();                void SetLookMaroon(Color c);
Color LookGreen();                 void SetLookGreen(Color c);
Color LookOlive();                 void SetLookOlive(Color c);
Color LookNavy();                  void SetLookNavy(Color c);
Color LookTeal();                  void SetLookTeal(Color c);
Color LookGray();                  void SetLookGray(Color c);
Color LookSilver();                void SetLookSilver(Color c);
Color LookRed();                   void SetLookRed(Color c);
Color LookLime();                  void SetLookLime(Color c);
Color LookYellow();                void SetLookYellow(Color c);
Color LookBlue();                  void SetLookBlue(Color c);
Color LookMagenta();               void SetLookMagenta(Color c);
Color LookAqua();                  void SetLookAqua(Color c);
Color LookWhite();                 void SetLookWhite(Color c);
Color LookViolet();                void SetLookViolet(Color c);
Color LookPaleYellow();            void SetLookPaleYellow(Color c);
Color LookLightGray();             void SetLookLightGray(Color c);

}
