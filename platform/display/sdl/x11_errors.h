// How the program answers errors the X server reports about windows that have already gone.
#pragma once

namespace display::sdl {

// SDL wakes its own event wait by sending a client message to one of our windows over a second
// connection. When that window is destroyed on the main connection, the server may take the two
// connections in either order and answer the message with BadWindow, and Xlib's default handler
// would end the program for it. Such an error is dropped; every other error still reaches the
// handler that was installed before. Does nothing unless SDL runs on X11; safe to call again.
void IgnoreX11MessagesToGoneWindows();

}  // namespace display::sdl
