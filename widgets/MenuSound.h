// The menus' system sounds: "MenuPopup" as a menu opens, played by a short thread of its own that
// nothing waits for, and "MenuCommand" as an entry is chosen. A missing sound plays nothing.
#pragma once

namespace Jov {

// Starts the thread that plays "MenuPopup"; no handle to it is kept. When the thread cannot start,
// nothing plays.
void StartMenuPopupSound();
// Plays "MenuCommand" without waiting.
void PlayMenuCommandSound();

}
