// Choosing the megatiles of a catacombs level by the 3 x 3 neighbourhoods of its sketch.
#include "world/levels/generators/catacombs.h"
#include "world/levels/generators/join_rules.h"
#include "world/levels/generators/plan.h"

namespace vrk {
namespace {

using namespace CatacombsTile;

// Turns the sketch of a catacombs level into megatiles. Each square is compared, together with its
// eight neighbours, against a table of 3 x 3 patterns that is searched from the end, so later
// entries override earlier ones. The search reads the sketch and writes megaMap, so the result for
// one square never depends on that for another. Once the map is full, a short list of join rules
// worded in megatiles is applied over it.
struct Neighbourhood {
    // Read as rows[y][x], upper row first; the middle character of rows[1] stands for the square
    // being decided.
    const char *rows[3];
    uint8_t tile;
};

// The last row that matches wins.
//   ?  anything     #  wall            .  floor           D  door             _  empty
//   *  not empty    w  wall or door    o  floor or door   n  floor or empty
// clang-format off
constexpr Neighbourhood Neighbourhoods[] = {
    {{"???", "???", "???"}, Floor},
    {{"???", "?.?", "???"}, Floor},
    {{"?n?", "?#?", "?o?"}, WallX},
    {{"?o?", "?#?", "?n?"}, WallX},
    {{"???", "n#o", "???"}, WallY},
    {{"???", "o#n", "???"}, WallY},
    {{"?#?", "?D?", "?#?"}, DoorY},
    {{"???", "#D#", "???"}, DoorX},
    {{"?w?", "w#?", "???"}, WallEnd},
    {{"?w?", "?#w", "???"}, WallXStart},
    {{"???", "w#?", "?w?"}, WallYStart},
    {{"???", "?#w", "?w?"}, Corner},
    {{"?w?", "ww?", "*w?"}, WallYStart},
    {{"?w*", "www", "???"}, WallXStart},
    {{"?w?", "?ww", "?w*"}, Corner},
    {{"www", "www", "?w?"}, Corner},
    {{".ww", "www", "?w?"}, Corner},
    {{"nnn", "www", "?w?"}, Corner},
    {{"ww.", "www", "?w?"}, Corner},
    {{"w.w", "www", "?w?"}, Corner},
    {{".ww", "www", "?w?"}, Corner},
    {{"wnn", "www", "?w?"}, Corner},
    {{"__w", "www", ".w."}, Corner},
    {{"...", ".w.", ".w."}, WallYStart},
    {{"...", ".w.", "www"}, WallYStart},
    {{"..w", ".ww", "..w"}, WallXStart},
    {{".w.", ".w.", "..."}, WallEnd},
    {{"...", ".ww", "..."}, WallXStart},
    {{"...", "ww.", "..."}, WallEnd},
    {{"..?", ".ww", "..?"}, WallXStart},
    {{"???", "?_?", "???"}, Void},
    {{"?#?", "?#_", "?#?"}, OuterWallY},
    {{"???", "###", "?_?"}, OuterWallX},
    {{"???", "w#_", "?#?"}, OuterWallYStart},
    {{"?w?", "##?", "?_?"}, OuterCorner},
    {{"?w?", "?##", "?_?"}, OuterWallXStart},
    {{"???", "?##", "?#_"}, OuterJoint},
    {{"***", "*##", "?##"}, OuterJoint},
    {{"**_", "*##", "?##"}, OuterWallY},
    {{"???", "###", "###"}, OuterWallX},
    {{"###", "###", "..*"}, WallX},
    {{"?#?", "##_", "##?"}, OuterCorner},
    {{"???", "###", "##_"}, OuterWallX},
    {{"##_", "###", "?.."}, WallX},
    {{"###", "###", "w.w"}, WallX},
    {{"_##", "###", "w.w"}, WallX},
    {{"...", "###", "_##"}, OuterWallX},
    {{"_##", "###", "..."}, WallX},
    {{"##_", "###", "..#"}, WallX},
    {{"_##", "###", "#.."}, WallX},
    {{"..w", "###", "_##"}, OuterWallX},
    {{"_##", "###", "..w"}, WallX},
    {{"#..", "###", "_##"}, OuterWallX},
    {{"?##", "?##", "?##"}, OuterWallY},
    {{".##", "D##", ".##"}, OuterWallYStart},
    {{"##?", "##.", "##?"}, WallY},
    {{"?_?", "###", "?##"}, OuterWallYStart},
    {{"_#?", "##?", "##?"}, WallY},
    {{"?#?", "_##", "?##"}, OuterWallXStart},
    {{"###", "###", "?.."}, WallX},
    {{"?##", ".##", ".#_"}, OuterWallY},
    {{".##", "###", "?_?"}, OuterCorner},
    {{"##_", "##.", "?#."}, WallY},
    {{".##", ".##", "##_"}, OuterWallY},
    {{"##.", "##.", "_#*"}, WallY},
    {{".#_", "###", "__#"}, OuterCorner},
    {{".##", "###", "###"}, OuterCorner},
    {{"##.", "###", "###"}, OuterWallXStart},
    {{"###", "###", ".##"}, OuterWallYStart},
    {{"_##", "###", ".##"}, OuterWallYStart},
    {{"###", "###", "##."}, Corner},
};

// These rules name finished megatiles, which the sketch patterns cannot see, so they have to wait
// until the whole map is converted.
constexpr JoinRule SeamFixes[] = {
    {WallY,      Below, Floor,           WallY},
    {Floor,      Below, WallY,           Floor},
    {Floor,      Right, WallYStart,      Floor},
    {WallX,      Right, Floor,           WallX},
    {OuterWallX, Right, OuterWallYStart, OuterCorner},
};
// clang-format on

bool Accepts(char code, Sketch square)
{
    // A square passes every code that covers its kind: a door passes 'D', 'w', 'o' and '*', but
    // not '#'. No case lists '?', so the caller has to deal with it before asking.
    switch (square) {
    case Sketch::Wall:
        return code == '#' || code == 'w' || code == '*';
    case Sketch::Floor:
        return code == '.' || code == 'o' || code == 'n' || code == '*';
    case Sketch::Door:
        return code == 'D' || code == 'w' || code == 'o' || code == '*';
    default:
        return code == '_' || code == 'n';
    }
}

bool Matches(const Neighbourhood &neighbourhood, const RoomPlan &plan, Point centre)
{
    for (const Point offset : PointsAround({0, 0}, 1)) {
        const char code = neighbourhood.rows[offset.y + 1][offset.x + 1];
        // The bounds test comes before the lookup, so the plan is not indexed outside itself. A
        // neighbour beyond the edge satisfies any code: at (0, 0) the upper row and left column of
        // the pattern go unchecked.
        if (code != '?' && RoomPlan::contains(centre + offset) && !Accepts(code, plan[centre + offset]))
            return false;
    }
    return true;
}

} // namespace

void ConvertCatacombsSketch(const RoomPlan &roomPlan)
{
    for (const Point position : PointsIn(WholePlan)) {
        const Neighbourhood *match = std::end(Neighbourhoods) - 1;
        while (!Matches(*match, roomPlan, position))
            match--;
        megaMap[position] = match->tile;
    }
    ApplyJoinRules(SeamFixes);
}

} // namespace vrk
