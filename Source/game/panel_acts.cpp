// The panels that play opens and closes, passed on to the interface.
#include "ui/full_screen_map.h"
#include "ui/game_menu.h"
#include "ui/gold_split.h"
#include "ui/shops/shop_page.h"
#include "ui/talk_line.h"
#include "world/running_game.h"

namespace vrk {

void OpenDeathMenu()
{
    OpenGameMenu();
}

void CloseDeathMenu()
{
    CloseGameMenu();
}

void OpenGoldSplit(int number, int pile)
{
    OpenGoldSplitDialog(number, pile);
}

void CloseGoldSplit()
{
    CloseGoldSplitDialog();
}

void ShowStarMap()
{
    OpenFullScreenMap();
}

void CloseChatLine()
{
    CloseTalkLine();
}

void ShowShopPage(ShopPage page)
{
    OpenShopPage(page);
}

} // namespace vrk
