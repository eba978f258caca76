// Key codes of the framework and the keys it leaves to Windows.
#pragma once

namespace Jov {

// The keys whose Alt combinations Windows itself must see (the numeric pad, the editing and cursor
// keys, Space, and every code from 0x90 up); the framework translates and answers no other Alt key.
bool PassWindowsKey(int vk);

}
