/*
 * Gives the front-end callbacks bodies that do nothing but call AbortUnimplemented with their own
 * name. __func__ supplies that name, so the call has to stay in each function rather than move to
 * a shared helper.
 */
#include "port/fatal.h"
#include "port/front_end.h"

namespace vrk {

void UiArtCallback()
{
    AbortUnimplemented(__func__);
}

void UiAuthCallback()
{
    AbortUnimplemented(__func__);
}

void UiCreateGameCallback()
{
    AbortUnimplemented(__func__);
}

void UiDrawDescCallback()
{
    AbortUnimplemented(__func__);
}

void UiMessageBoxCallback()
{
    AbortUnimplemented(__func__);
}

void UiSoundCallback()
{
    AbortUnimplemented(__func__);
}

void UiGetDataCallback()
{
    AbortUnimplemented(__func__);
}

void UiCategoryCallback()
{
    AbortUnimplemented(__func__);
}

void UiProfileCallback()
{
    AbortUnimplemented(__func__);
}

void UiProfileDraw()
{
    AbortUnimplemented(__func__);
}

} // namespace vrk
