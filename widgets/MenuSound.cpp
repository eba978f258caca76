/*
 * Plays two named sounds through PlaySoundA, the opening one from a thread of its own, which runs
 * on after its handle is closed.
 */
#include "widgets/MenuSound.h"

#include <windows.h>
#include <mmsystem.h>

namespace Jov {

static DWORD WINAPI MenuPopupSoundThread(LPVOID)
{
    PlaySoundA("MenuPopup", nullptr, SND_ASYNC | SND_NODEFAULT);
    return 0;
}

void StartMenuPopupSound()
{
    HANDLE thread = CreateThread(nullptr, 0, MenuPopupSoundThread, nullptr, 0, nullptr);
    if (thread)
        CloseHandle(thread);
}

void PlayMenuCommandSound()
{
    PlaySoundA("MenuCommand", nullptr, SND_ASYNC | SND_NODEFAULT);
}

}
