// The stored form of each record in the game and level streams: its padded 32-bit image, big-endian.
//
// One field list serves a ByteWriter and a ByteReader. A reader fails on a value that could index or overflow
// anything, and leaves the record's sprites and links for its caller to renew.
#pragma once

#include "base/bytes.h"

namespace vrk {

struct DungeonObject;
struct ItemInstance;
struct LightSource;
struct Missile;
struct Monster;
struct Player;
struct Quest;
struct TownPortal;

template <class Stream> void Transfer(Stream &stream, ItemInstance &item);    // 368 bytes
template <class Stream> void Transfer(Stream &stream, Monster &monster);      // 216
template <class Stream> void Transfer(Stream &stream, DungeonObject &object); // 120
template <class Stream> void Transfer(Stream &stream, Missile &missile);      // 176
template <class Stream> void Transfer(Stream &stream, LightSource &light);    // 52
template <class Stream> void Transfer(Stream &stream, Quest &quest);          // 24
template <class Stream> void Transfer(Stream &stream, TownPortal &portal);    // 24
template <class Stream> void Transfer(Stream &stream, Player &player);        // 21680

} // namespace vrk
