// The top window of a control: the first TopWindow of its owner chain, the main window at the chain's
// end, the active one; the focus window a pop-up's focus change keeps (its TopWindow holds the Win32
// focus), and the top window's part of the debug description.
#include "TopWindows.h"

#include "widgetcore/CtrlGlobals.h"

using namespace Jov;
using namespace JovTest;

namespace {

class Dialog : public TopWindow {};

}

TEST_F(TopWindowTest, TopAndMainWindowsFollowTheOwnerChain)
{
    Ctrl plainMain, plainOwned;
    TopWindow main, owned;
    Ctrl child, popup, popupChild;
    plainMain.SetRect(50, 50, 100, 60);
    main.SetRect(200, 50, 100, 60);
    owned.SetRect(350, 50, 100, 60);
    popup.SetRect(500, 50, 100, 60);
    owned.AddChild(&child);
    popup.AddChild(&popupChild);
    plainMain.Create(nullptr, WS_OVERLAPPED, 0, false, SW_SHOWNOACTIVATE, false);
    main.OpenMain();
    owned.OpenOwned(&main);
    plainOwned.SetRect(650, 50, 100, 60);
    plainOwned.Create(owned.GetHWND(), WS_OVERLAPPED, 0, false, SW_SHOWNOACTIVATE, false);
    popup.OpenPopup(&child, false, false);

    struct {
        const char* what;
        Ctrl*       ctrl;
        TopWindow*  top;
        TopWindow*  mainWindow;
    } cases[] = {
        {"a TopWindow", &main, &main, &main},
        {"an owned TopWindow", &owned, &owned, &main},
        {"its child", &child, &owned, &main},
        {"a plain window it owns", &plainOwned, &owned, &main},
        {"a pop-up opened by its child", &popupChild, &owned, &main},
        {"a plain window", &plainMain, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.ctrl->GetTopWindow(), c.top) << c.what;
        EXPECT_EQ(c.ctrl->GetMainWindow(), c.mainWindow) << c.what;
    }
    TopWindow ownedByPlain;
    ownedByPlain.SetRect(50, 150, 100, 60);
    ownedByPlain.OpenOwned(&plainMain);
    EXPECT_EQ(ownedByPlain.GetTopWindow(), &ownedByPlain);
    EXPECT_EQ(ownedByPlain.GetMainWindow(), nullptr) << "the chain ends at a plain control";
}

// The pop-up holds the focus control while its TopWindow keeps the Win32 focus and stays the
// focus window.
TEST_F(TopWindowTest, FocusInAPopupKeepsItsTopWindowAsTheFocusWindow)
{
    TopWindow w;
    Field field(log, "field"), inPopup(log, "inPopup");
    Ctrl popup;
    w.SetRect(200, 200, 200, 100);
    field.SetRect(5, 5, 100, 18);
    w.AddChild(&field);
    popup.SetRect(250, 320, 120, 40);
    inPopup.SetRect(5, 5, 100, 18);
    popup.AddChild(&inPopup);
    w.OpenMain();
    ASSERT_TRUE(field.SetFocus());
    popup.OpenPopup(&field, false, false);
    ASSERT_TRUE(inPopup.SetFocus());
    EXPECT_EQ(Ctrl::FocusCtrl(), &inPopup);
    EXPECT_EQ(GetCtrlGlobals().focusWindow.Get(), &w);
    EXPECT_EQ(GetFocus(), w.GetHWND());
    EXPECT_EQ(Ctrl::GetActiveCtrl(), &popup);
    EXPECT_EQ(Ctrl::GetActiveTopWindow(), &w);
}

TEST_F(TopWindowTest, DebugDescriptionNamesTheTopWindow)
{
    Dialog untitled;
    TopWindow titled;
    Ctrl a, b;
    untitled.AddChild(&a);
    titled.AddChild(&b);
    titled.SetTitle("Velmor");
    std::string type = typeid(Ctrl).name();
    EXPECT_EQ(std::string(Ctrl::DebugDescription(&b).Begin()), type + " (\"Velmor\")");
    EXPECT_EQ(std::string(Ctrl::DebugDescription(&a).Begin()), type + " (" + typeid(Dialog).name() + ")");
    EXPECT_EQ(std::string(Ctrl::DebugDescription(&titled).Begin()),
              std::string(typeid(TopWindow).name()) + " \"Velmor\"") << "a window does not name itself";
}
