// The end-to-end test's reference: a Velmor window built from the program's own sources that shows a
// given code in its result label, so that the test can compare what velmor.exe shows with what the
// window paints for the code it expects. Before its loop it prints where the client area lies in the
// window rectangle and the rectangles of soundexcode, computebutton and the name field in the client
// area:
//   client X Y
//   soundexcode X Y WIDTH HEIGHT
//   computebutton X Y WIDTH HEIGHT
//   name X Y WIDTH HEIGHT
// then "painted" once the window has nothing left to paint ("not painted within 60 s" when it still
// has after that), and runs until the window is closed. Given a file name after the code, it writes
// the client area as the window's own device context holds it into that PNG file before "painted":
// the picture the screen shows once the window's pixels have reached the X server.
#include "app/Soundex.h"

#include "draw/ImageDraw.h"
#include "draw/plugin/png/Png.h"

#include <cstdio>

using namespace Jov;

namespace {

void PrintRect(const char* id, const Rect& r)
{
    printf("%s %d %d %d %d\n", id, r.left, r.top, r.GetWidth(), r.GetHeight());
}

bool WriteClientArea(HWND hwnd, const char* path)
{
    RECT rc;
    GetClientRect(hwnd, &rc);
    ImageDraw w(Size(rc.right, rc.bottom));
    HDC hdc = GetDC(hwnd);
    BitBlt(w.GetHandle(), 0, 0, rc.right, rc.bottom, hdc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, hdc);
    return PNGEncoder(24, IMAGE_OPAQUE).EncodeToFile(path, w);
}

}

int main(int argc, char** argv)
{
    Ctrl::InitWin32(GetModuleHandleA(nullptr));
    {
        Soundex soundex;
        soundex.soundexcode.SetText(argc > 1 ? argv[1] : "");
        soundex.OpenMain();
        RECT window;
        GetWindowRect(soundex.GetHWND(), &window);
        POINT client = {0, 0};
        ClientToScreen(soundex.GetHWND(), &client);
        printf("client %d %d\n", int(client.x - window.left), int(client.y - window.top));
        PrintRect("soundexcode", soundex.soundexcode.GetRect());
        PrintRect("computebutton", soundex.computebutton.GetRect());
        PrintRect("name", soundex.name.GetRect());
        // As long as the end-to-end test waits for it.
        DWORD end = GetTickCount() + 60000;
        while (GetUpdateRect(soundex.GetHWND(), nullptr, FALSE) && int(GetTickCount() - end) < 0) {
            Ctrl::ProcessEvents();
            Sleep(1);
        }
        bool painted = !GetUpdateRect(soundex.GetHWND(), nullptr, FALSE);
        if (painted && argc > 2 && !WriteClientArea(soundex.GetHWND(), argv[2]))
            printf("could not write %s\n", argv[2]);
        printf(painted ? "painted\n" : "not painted within 60 s\n");
        fflush(stdout);
        soundex.Run();
    }
    Ctrl::ExitWin32();
    return 0;
}
