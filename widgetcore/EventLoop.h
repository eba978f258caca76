// The event loop's free functions; the loop itself is Ctrl::EventLoop.
#pragma once

namespace Jov {

// Makes a waiting Ctrl::GuiSleep of the GUI thread return; callable from any thread.
void WakeUpGuiThread();

}
