// SDL for the code that both programs share: SDL 2 as it is, and SDL 1.2 made to look like it.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdint>

#include "port/fatal.h"

namespace vrk {

#if SDL_MAJOR_VERSION >= 2

inline SDL_Thread *StartSdlThread(int (*function)(void *), void *argument)
{
    return SDL_CreateThread(function, nullptr, argument);
}

inline bool SetSurfaceColours(SDL_Surface *surface, SDL_Color *colours, int count)
{
    return SDL_SetPaletteColors(surface->format->palette, colours, 0, count) == 0;
}

// The device must not choose a format of its own: decoded sounds outlive a closing and reopening of the mixer.
inline int OpenMixerExactly(int frequency, uint16_t format, int channels, int chunkSize)
{
    return Mix_OpenAudioDevice(frequency, format, channels, chunkSize, nullptr, 0);
}

#else

using SDL_Keycode = SDLKey;

constexpr SDLKey SDLK_KP_0 = SDLK_KP0;
constexpr SDLKey SDLK_KP_1 = SDLK_KP1;
constexpr SDLKey SDLK_KP_9 = SDLK_KP9;
constexpr SDLKey SDLK_KP_COMMA = SDLK_UNKNOWN;
constexpr SDLKey SDLK_PRINTSCREEN = SDLK_PRINT;
constexpr SDLKey SDLK_SCROLLLOCK = SDLK_SCROLLOCK;
constexpr SDLKey SDLK_NUMLOCKCLEAR = SDLK_NUMLOCK;
constexpr SDLKey SDLK_LGUI = SDLK_LSUPER;
constexpr SDLKey SDLK_RGUI = SDLK_RSUPER;

// Writes a line to standard output.
[[gnu::format(printf, 1, 2)]] void SDL_Log(const char *format, ...);

// Keys always carry their character here. The flag only says whether the front end takes it.
inline bool textInputActive;

inline void SDL_StartTextInput()
{
    textInputActive = true;
}

inline void SDL_StopTextInput()
{
    textInputActive = false;
}

inline bool SDL_IsTextInputActive()
{
    return textInputActive;
}

inline SDL_Thread *StartSdlThread(int (*function)(void *), void *argument)
{
    return SDL_CreateThread(function, argument);
}

inline bool SetSurfaceColours(SDL_Surface *surface, SDL_Color *colours, int count)
{
    return SDL_SetPalette(surface, SDL_LOGPAL, colours, 0, count) != 0;
}

inline int OpenMixerExactly(int frequency, uint16_t format, int channels, int chunkSize)
{
    return Mix_OpenAudio(frequency, format, channels, chunkSize);
}

#endif

// Unless the SDL call succeeded, ends the program with SDL's error and the position of the caller.
inline void RequireSdl(bool succeeded, const char *file = __builtin_FILE(), int line = __builtin_LINE())
{
    if (!succeeded)
        FatalErrorAt("SDL Error", SDL_GetError(), file, line);
}

// Logs SDL's error unless the call succeeded, and passes the outcome on.
inline bool CheckSdl(bool succeeded)
{
    if (!succeeded)
        SDL_Log("%s", SDL_GetError());
    return succeeded;
}

// SDL 1.2 has rectangles of 16 bits.
inline SDL_Rect MakeSdlRect(int x, int y, int width, int height)
{
    using Position = decltype(SDL_Rect::x);
    using Size = decltype(SDL_Rect::w);
    return {static_cast<Position>(x), static_cast<Position>(y), static_cast<Size>(width), static_cast<Size>(height)};
}

} // namespace vrk
