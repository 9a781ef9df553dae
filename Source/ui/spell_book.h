// The spell book: four pages of seven spells with their cost and damage.
#pragma once

#include "base/point.h"

namespace vrk {

extern int spellBookPage;

void DrawSpellBook();
void ClickSpellBook(Point pointer);

} // namespace vrk
