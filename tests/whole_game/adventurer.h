// An unhelped hero who looks after himself: he drinks, retreats, loots, spends his points and goes shopping.
#pragma once

#include "support/scripted_player.h"

namespace vrk::test {

class Adventurer {
public:
    ScriptedPlayer player;
    int tripsToTown = 0;
    int hesitation = 0; // after reloading: makes him take the stairs, and the dice fall differently

    // A plain one keeps the gear that he started with, and buys nothing but potions.
    enum class Outfit { Plain, BestHeCanGet };
    explicit Adventurer(Outfit outfit);

    bool goHome(); // and shopping; one who uses loot also saves the game there
    bool goDownTo(int level);
    // Kills all that he can reach on this level. False if he died or got stuck.
    bool clearLevel();

private:
    bool isWorthHunting(const Monster &monster) const;
    bool mustRetreat() const;
    bool wants(const ItemInstance &item) const;
    void gatherLoot();
    bool openTheWay();
    void spendStatPoints();
    void sortPack();

    void goToTown();
    void goShopping();
    void visitStoryteller();
    void visitSmith();
    void visitHealer();
    void visitWitch();
    void sellLoot();
    void buyPotions(ItemUseId potion, int count, int goldToKeep = 0);
    void buyGear();
    void enterShop(TownNpcKind keeper);

    bool usesLoot_;
};

} // namespace vrk::test
