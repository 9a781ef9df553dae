/*
 * Measures and renders lines with SDL_ttf alone, so there is nothing to prepare or release around
 * the setting of lines.
 */
#include "KavrothUI/true_type_lines.h"

#include <algorithm>

#include "dx/video.h"

namespace vrk {

bool StartSettingLines(TTF_Font & /*font*/, const std::string & /*path*/, int /*points*/)
{
    return true;
}

void StopSettingLines() {}

int TrueTypeFontHeight(TTF_Font &font)
{
    return TTF_FontHeight(&font);
}

int TrueTypeLineWidth(TTF_Font &font, const std::string &text)
{
    int width = 0;
    int height = 0;
    return TTF_SizeUTF8(&font, text.c_str(), &width, &height) == 0 ? width : 0;
}

UiPicture SetTrueTypeLine(TTF_Font &font, const std::string &text)
{
    const Surface rendering(TTF_RenderUTF8_Solid(&font, text.c_str(), {0, 0, 0, SDL_ALPHA_OPAQUE}));
    if (!CheckSdl(rendering != nullptr))
        return {};
    UiPicture mask = UiPicture::Blank(rendering->w, rendering->h);
    // A solid rendering has one byte per pixel, 0 for the background and 1 for ink, so its bytes
    // already are the mask. Rows are copied singly because `pitch` may exceed the width.
    const auto *rows = static_cast<const uint8_t *>(rendering->pixels);
    for (int y = 0; y < rendering->h; y++)
        std::copy_n(rows + y * rendering->pitch, rendering->w, mask.pixels.begin() + y * mask.width);
    return mask;
}

} // namespace vrk
