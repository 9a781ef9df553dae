/*
 * Plays the star map as a loop, loading one picture at a time from 0 up to the last that
 * questTimer has reached, while the final picture stands still.
 */
#include "ui/full_screen_map.h"

#include "base/text.h"
#include "engine/draw_sprite.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"

namespace vrk {

int questTimer;

namespace {

constexpr int FinalPicture = 31; // the stars stand right, and the animation stops
constexpr int TimePerPicture = 1200;
constexpr int FinalTime = 36001;
constexpr int DrawsPerPicture = 5;

SpriteFile doomMapPicture;
int fullMapFrame;
int drawsOfPicture;

int LastPicture()
{
    // The final time needs its own case, as 36001 / 1200 is only 30. A questTimer of 6000 gives 5,
    // so pictures 0 to 5 repeat.
    return questTimer == FinalTime ? FinalPicture : questTimer / TimePerPicture;
}

std::string PictureFile(int picture)
{
    if (picture == FinalPicture)
        return "Items\\Map\\MapZDoom.CEL";
    // Pads the number to four digits: 7 gives MapZ0007 and 12 gives MapZ0012.
    return Format(picture < 10 ? "Items\\Map\\MapZ000%i.CEL" : "Items\\Map\\MapZ00%i.CEL", picture);
}

void ShowPicture(int picture)
{
    doomMapPicture = LoadSprite(PictureFile(picture), SpriteFormat::Cel);
    fullMapFrame = picture;
    drawsOfPicture = 0;
}

} // namespace

void OpenFullScreenMap()
{
    doomMapShown = true;
    ShowPicture(LastPicture() == FinalPicture ? FinalPicture : 0);
}

void CloseFullScreenMap()
{
    doomMapShown = false;
    doomMapPicture = {};
}

void DrawMapPicture()
{
    if (fullMapFrame != FinalPicture && ++drawsOfPicture == DrawsPerPicture)
        ShowPicture(fullMapFrame < LastPicture() ? fullMapFrame + 1 : 0);
    DrawCel(SpriteOrigin(LeftPanelRect), doomMapPicture, 1, ScreenWidth);
}

} // namespace vrk
