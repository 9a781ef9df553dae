/*
 * Supplies the fixed data behind the sound ids: the path of each music track, the flags and path
 * of each effect, and the recording that each hero uses for a given line. A request for a hero's
 * line goes through two tables, first from line and class to an Sfx, then from that Sfx to its
 * entry. All the tables are matched to their enums by position alone, so an enum and its table
 * must be changed together. The header has to be included here, as its extern declarations give
 * the two const arrays external linkage, which a const at namespace scope would otherwise lack.
 */
#include "world/sounds/sfx.h"

namespace vrk {
namespace {

using enum SoundEffect::Flag;

// clang-format off
// Warrior, rogue, sorcerer.
constexpr Sfx HeroSounds[ToInt(HeroLine::Count)][3] = {
    { Sfx::Warrior08, Sfx::Rogue08, Sfx::Sorcerer08 },       // AvengeTownsman
    { Sfx::Warrior09, Sfx::Rogue09, Sfx::Sorcerer09 },       // SlainHeroFound
    { Sfx::Warrior13, Sfx::Rogue13, Sfx::Sorcerer13 },       // CannotUseYet
    { Sfx::Warrior14, Sfx::Rogue14, Sfx::Sorcerer14 },       // CannotCarryMore
    { Sfx::Warrior16, Sfx::Rogue16, Sfx::Sorcerer16 },       // NoRoom
    { Sfx::Warrior24, Sfx::Rogue24, Sfx::Sorcerer24 },       // CannotOpenYet
    { Sfx::Warrior27, Sfx::Rogue27, Sfx::Sorcerer27 },       // CannotCastHere
    { Sfx::Warrior29, Sfx::Rogue29, Sfx::Sorcerer29 },       // FungalTomeRead
    { Sfx::Warrior34, Sfx::Rogue34, Sfx::Sorcerer34 },       // NoSpellReady
    { Sfx::Warrior35, Sfx::Rogue35, Sfx::Sorcerer35 },       // NotEnoughMana
    { Sfx::Warrior43, Sfx::Rogue43, Sfx::Sorcerer43 },       // NotReadyForLevel
    { Sfx::Warrior52, Sfx::Rogue52, Sfx::Sorcerer52 },       // CowRemark1
    { Sfx::Warrior49, Sfx::Rogue49, Sfx::Sorcerer49 },       // CowRemark2
    { Sfx::Warrior50, Sfx::Rogue50, Sfx::Sorcerer50 },       // CowRemark3
    { Sfx::Warrior61, Sfx::Rogue61, Sfx::Sorcerer61 },       // RuvizevSlain
    { Sfx::Warrior62, Sfx::Rogue62, Sfx::Sorcerer62 },       // VozoSlain
    { Sfx::Warrior68, Sfx::Rogue68, Sfx::Sorcerer68 },       // Burnt
    { Sfx::Warrior69, Sfx::Rogue69, Sfx::Sorcerer69 },       // Pain
    { Sfx::HeroDeath, Sfx::Rogue71, Sfx::Sorcerer71 },       // Death
    { Sfx::Warrior80, Sfx::Rogue80, Sfx::Sorcerer80 },       // ButcherSlain
    { Sfx::Warrior82, Sfx::Rogue82, Sfx::Sorcerer82 },       // SkeletonKingSlain
    { Sfx::Warrior83, Sfx::Rogue83, Sfx::Sorcerer83 },       // RodivurSlain
    { Sfx::Warrior87, Sfx::Rogue87, Sfx::Sorcerer87 },       // MagicRockFound
    { Sfx::Warrior88, Sfx::Rogue88, Sfx::Sorcerer88 },       // GoldenElixirFound
    { Sfx::Warrior89, Sfx::Rogue89, Sfx::Sorcerer89 },       // AnvilFound
    { Sfx::Warrior91, Sfx::Rogue91, Sfx::Sorcerer91 },       // ValorFound
    { Sfx::Warrior94, Sfx::Rogue94, Sfx::Sorcerer94 },       // WarlordSlain
    { Sfx::Warrior95, Sfx::Rogue95, Sfx::Sorcerer95 },       // BlackMushroomFound
    { Sfx::Warrior97, Sfx::Rogue97, Sfx::Sorcerer97 },       // EnterCathedral
    { Sfx::Warrior96b, Sfx::Rogue96, Sfx::Sorcerer96 },      // EnterCatacombs
    { Sfx::Warrior98, Sfx::Rogue98, Sfx::Sorcerer98 },       // EnterCaves
    { Sfx::Warrior99, Sfx::Rogue99, Sfx::Sorcerer99 },       // EnterHell
};
// clang-format on

} // namespace

// Looks the line up by row and the hero by column, so HeroClass must number the warrior 0, the
// rogue 1 and the sorcerer 2. NoRoom is row 4, which for the rogue gives Rogue16, id 626. Neither
// index is checked: HeroLine::Count or a fourth class would read outside the array. A new class
// needs a wider table and a recording in each row. The columns are not always plain recordings of
// the same number, as the warrior's Death and EnterCatacombs show, so the result should come from
// here and not from arithmetic on ids.
Sfx HeroSound(HeroLine line, HeroClass heroClass)
{
    return HeroSounds[ToInt(line)][ToInt(heroClass)];
}

// clang-format off
const EnumArray<MusicTrack, const char *> musicTracks = {{
    "Music\\DTowne.wav",
    "Music\\DLvlA.wav",
    "Music\\DLvlB.wav",
    "Music\\DLvlC.wav",
    "Music\\DLvlD.wav",
    "Music\\Dintro.wav",
}};

// Entry n belongs to the Sfx with value n; the names at the ends of the lines are only comments.
// If the entry for Blank, 71, were dropped, Trap would play the file of Cast1 and each later sound
// would be off by one. Paths must be copied exactly, as they follow no single spelling: Warrior98
// is Wario98.wav but Warrior99 is Warior99.wav, and LightningHit2 is Lghit1.wav. The heroes' flags
// follow the recording number alike for all three: 13 to 50, 57 and 64 to 79 are not Streamed, the
// rest are.
const EnumArray<Sfx, SoundEffect> soundEffects = {{{
    { Overlaps, "Sfx\\Misc\\Walk1.wav" },                                // Walk1
    { Overlaps, "Sfx\\Misc\\Walk2.wav" },                                // Walk2
    { Overlaps, "Sfx\\Misc\\Walk3.wav" },                                // Walk3
    { Overlaps, "Sfx\\Misc\\Walk4.wav" },                                // Walk4
    { Overlaps, "Sfx\\Misc\\BFire.wav" },                                // BowFire
    { Overlaps, "Sfx\\Misc\\Fmag.wav" },                                 // FireMagic
    { Overlaps, "Sfx\\Misc\\Tmag.wav" },                                 // TownMagic
    { Overlaps, "Sfx\\Misc\\Lghit.wav" },                                // LightningHit
    { Overlaps, "Sfx\\Misc\\Lghit1.wav" },                               // LightningHit2
    { Overlaps, "Sfx\\Misc\\Swing.wav" },                                // Swing
    { Overlaps, "Sfx\\Misc\\Swing2.wav" },                               // Swing2
    { Overlaps, "Sfx\\Misc\\Dead.wav" },                                 // HeroDeath
    { Streamed, "Sfx\\Misc\\Questdon.wav" },                             // QuestDone
    { Overlaps, "Sfx\\Items\\Armrfkd.wav" },                             // ArmourBreaks
    { Overlaps, "Sfx\\Items\\Barlfire.wav" },                            // BarrelExplodes
    { Overlaps, "Sfx\\Items\\Barrel.wav" },                              // BarrelBreaks
    { Overlaps, "Sfx\\Items\\Bhit.wav" },                                // BlowHit
    { Overlaps, "Sfx\\Items\\Bhit1.wav" },                               // BlowHit2
    { Overlaps, "Sfx\\Items\\Chest.wav" },                               // Chest
    { Overlaps, "Sfx\\Items\\Doorclos.wav" },                            // DoorClose
    { Overlaps, "Sfx\\Items\\Dooropen.wav" },                            // DoorOpen
    { Overlaps, "Sfx\\Items\\Flipanvl.wav" },                            // FlipAnvil
    { Overlaps, "Sfx\\Items\\Flipaxe.wav" },                             // FlipAxe
    { Overlaps, "Sfx\\Items\\Flipblst.wav" },                            // FlipBloodStone
    { Overlaps, "Sfx\\Items\\Flipbody.wav" },                            // FlipBodyPart
    { Overlaps, "Sfx\\Items\\Flipbook.wav" },                            // FlipBook
    { Overlaps, "Sfx\\Items\\Flipbow.wav" },                             // FlipBow
    { Overlaps, "Sfx\\Items\\Flipcap.wav" },                             // FlipCap
    { Overlaps, "Sfx\\Items\\Flipharm.wav" },                            // FlipHeavyArmour
    { Overlaps, "Sfx\\Items\\Fliplarm.wav" },                            // FlipLightArmour
    { Overlaps, "Sfx\\Items\\Flipmag.wav" },                             // FlipMagic
    { Overlaps, "Sfx\\Items\\Flipmag1.wav" },                            // FlipMagic2
    { Overlaps, "Sfx\\Items\\Flipmush.wav" },                            // FlipMushroom
    { Overlaps, "Sfx\\Items\\Flippot.wav" },                             // FlipPotion
    { Overlaps, "Sfx\\Items\\Flipring.wav" },                            // FlipRing
    { Overlaps, "Sfx\\Items\\Fliprock.wav" },                            // FlipRock
    { Overlaps, "Sfx\\Items\\Flipscrl.wav" },                            // FlipScroll
    { Overlaps, "Sfx\\Items\\Flipshld.wav" },                            // FlipShield
    { Overlaps, "Sfx\\Items\\Flipsign.wav" },                            // FlipSign
    { Overlaps, "Sfx\\Items\\Flipstaf.wav" },                            // FlipStaff
    { Overlaps, "Sfx\\Items\\Flipswor.wav" },                            // FlipSword
    { Overlaps, "Sfx\\Items\\Gold.wav" },                                // Gold
    { Overlaps, "Sfx\\Items\\Hlmtfkd.wav" },                             // HelmetBreaks
    { Overlaps, "Sfx\\Items\\Invanvl.wav" },                             // InvAnvil
    { Overlaps, "Sfx\\Items\\Invaxe.wav" },                              // InvAxe
    { Overlaps, "Sfx\\Items\\Invblst.wav" },                             // InvBloodStone
    { Overlaps, "Sfx\\Items\\Invbody.wav" },                             // InvBodyPart
    { Overlaps, "Sfx\\Items\\Invbook.wav" },                             // InvBook
    { Overlaps, "Sfx\\Items\\Invbow.wav" },                              // InvBow
    { Overlaps, "Sfx\\Items\\Invcap.wav" },                              // InvCap
    { Overlaps, "Sfx\\Items\\Invgrab.wav" },                             // InvGrab
    { Overlaps, "Sfx\\Items\\Invharm.wav" },                             // InvHeavyArmour
    { Overlaps, "Sfx\\Items\\Invlarm.wav" },                             // InvLightArmour
    { Overlaps, "Sfx\\Items\\Invmush.wav" },                             // InvMushroom
    { Overlaps, "Sfx\\Items\\Invpot.wav" },                              // InvPotion
    { Overlaps, "Sfx\\Items\\Invring.wav" },                             // InvRing
    { Overlaps, "Sfx\\Items\\Invrock.wav" },                             // InvRock
    { Overlaps, "Sfx\\Items\\Invscrol.wav" },                            // InvScroll
    { Overlaps, "Sfx\\Items\\Invshiel.wav" },                            // InvShield
    { Overlaps, "Sfx\\Items\\Invsign.wav" },                             // InvSign
    { Overlaps, "Sfx\\Items\\Invstaf.wav" },                             // InvStaff
    { Overlaps, "Sfx\\Items\\Invsword.wav" },                            // InvSword
    { Overlaps, "Sfx\\Items\\Lever.wav" },                               // Lever
    { Overlaps, "Sfx\\Items\\Magic.wav" },                               // Magic
    { Overlaps, "Sfx\\Items\\Magic1.wav" },                              // Magic2
    { Overlaps, "Sfx\\Items\\Readbook.wav" },                            // ReadBook
    { Overlaps, "Sfx\\Items\\Sarc.wav" },                                // Sarcophagus
    { Overlaps, "Sfx\\Items\\Shielfkd.wav" },                            // ShieldBreaks
    { Overlaps, "Sfx\\Items\\Swrdfkd.wav" },                             // SwordBreaks
    { FrontEnd, "Sfx\\Items\\Titlemov.wav" },                            // MenuMove
    { FrontEnd, "Sfx\\Items\\Titlslct.wav" },                            // MenuSelect
    { FrontEnd, "Sfx\\Misc\\blank.wav" },                                // Blank
    { Overlaps, "Sfx\\Items\\Trap.wav" },                                // Trap
    { Overlaps, "Sfx\\Misc\\Cast1.wav" },                                // Cast1
    { Overlaps, "Sfx\\Misc\\Cast10.wav" },                               // Cast10
    { Overlaps, "Sfx\\Misc\\Cast12.wav" },                               // Cast12
    { Overlaps, "Sfx\\Misc\\Cast2.wav" },                                // Cast2
    { Overlaps, "Sfx\\Misc\\Cast3.wav" },                                // Cast3
    { Overlaps, "Sfx\\Misc\\Cast4.wav" },                                // Cast4
    { Overlaps, "Sfx\\Misc\\Cast5.wav" },                                // Cast5
    { Overlaps, "Sfx\\Misc\\Cast6.wav" },                                // Cast6
    { Overlaps, "Sfx\\Misc\\Cast7.wav" },                                // Cast7
    { Overlaps, "Sfx\\Misc\\Cast8.wav" },                                // Cast8
    { Overlaps, "Sfx\\Misc\\Cast9.wav" },                                // Cast9
    { Overlaps, "Sfx\\Misc\\Healing.wav" },                              // Healing
    { Overlaps, "Sfx\\Misc\\Repair.wav" },                               // Repair
    { Overlaps, "Sfx\\Misc\\Acids1.wav" },                               // Acid
    { Overlaps, "Sfx\\Misc\\Acids2.wav" },                               // Acid2
    { Overlaps, "Sfx\\Misc\\Apoc.wav" },                                 // Apocalypse
    { Overlaps, "Sfx\\Misc\\Arrowall.wav" },                             // ArrowWall
    { Overlaps, "Sfx\\Misc\\Bldboil.wav" },                              // BloodBoil
    { Overlaps, "Sfx\\Misc\\Blodstar.wav" },                             // BloodStar
    { Overlaps, "Sfx\\Misc\\Blsimpt.wav" },                              // BloodStarImpact
    { Overlaps, "Sfx\\Misc\\Bonesp.wav" },                               // BoneSpirit
    { Overlaps, "Sfx\\Misc\\Bsimpct.wav" },                              // BoneSpiritImpact
    { Overlaps, "Sfx\\Misc\\Caldron.wav" },                              // Cauldron
    { Overlaps, "Sfx\\Misc\\Cbolt.wav" },                                // ChargedBolt
    { Overlaps, "Sfx\\Misc\\Chltning.wav" },                             // ChainLightning
    { Overlaps, "Sfx\\Misc\\DSerp.wav" },                                // DoomSerpents
    { Overlaps, "Sfx\\Misc\\Elecimp1.wav" },                             // LightningImpact
    { Overlaps, "Sfx\\Misc\\Elementl.wav" },                             // Elemental
    { Overlaps, "Sfx\\Misc\\Ethereal.wav" },                             // Etherealize
    { Overlaps, "Sfx\\Misc\\Fball.wav" },                                // Fireball
    { Overlaps, "Sfx\\Misc\\Fbolt1.wav" },                               // Firebolt1
    { Overlaps, "Sfx\\Misc\\Fbolt2.wav" },                               // Firebolt2
    { Overlaps, "Sfx\\Misc\\Firimp1.wav" },                              // FireImpact1
    { Overlaps, "Sfx\\Misc\\Firimp2.wav" },                              // FireImpact2
    { Overlaps, "Sfx\\Misc\\Flamwave.wav" },                             // FlameWave
    { Overlaps, "Sfx\\Misc\\Flash.wav" },                                // Flash
    { Overlaps, "Sfx\\Misc\\Fountain.wav" },                             // Fountain
    { Overlaps, "Sfx\\Misc\\Golum.wav" },                                // Golem
    { Overlaps, "Sfx\\Misc\\Golumded.wav" },                             // GolemDeath
    { Overlaps, "Sfx\\Misc\\Gshrine.wav" },                              // GoatShrine
    { Overlaps, "Sfx\\Misc\\Guard.wav" },                                // Guardian
    { Overlaps, "Sfx\\Misc\\Grdlanch.wav" },                             // GuardianLaunch
    { Overlaps, "Sfx\\Misc\\Holybolt.wav" },                             // HolyBolt
    { Overlaps, "Sfx\\Misc\\Hyper.wav" },                                // Hyper
    { Overlaps, "Sfx\\Misc\\Infravis.wav" },                             // Infravision
    { Overlaps, "Sfx\\Misc\\Invisibl.wav" },                             // Invisibility
    { Overlaps, "Sfx\\Misc\\Invpot.wav" },                               // InvisibilityPotion
    { Overlaps, "Sfx\\Misc\\Lning1.wav" },                               // Lightning1
    { Overlaps, "Sfx\\Misc\\Ltning.wav" },                               // Lightning2
    { Overlaps, "Sfx\\Misc\\Mshield.wav" },                              // ManaShield
    { Overlaps, "Sfx\\Misc\\Nova.wav" },                                 // Nova
    { Overlaps, "Sfx\\Misc\\Portal.wav" },                               // Portal
    { Overlaps, "Sfx\\Misc\\Puddle.wav" },                               // Puddle
    { Overlaps, "Sfx\\Misc\\Resur.wav" },                                // Resurrect
    { Overlaps, "Sfx\\Misc\\Scurse.wav" },                               // StoneCurse
    { Overlaps, "Sfx\\Misc\\Scurimp.wav" },                              // StoneCurseImpact
    { Overlaps, "Sfx\\Misc\\Sentinel.wav" },                             // Sentinel
    { Overlaps, "Sfx\\Misc\\Shatter.wav" },                              // Shatter
    { Overlaps, "Sfx\\Misc\\Soulfire.wav" },                             // SoulFire
    { Overlaps, "Sfx\\Misc\\Spoutlop.wav" },                             // SpoutLoop
    { Overlaps, "Sfx\\Misc\\Spoutstr.wav" },                             // SpoutStart
    { Overlaps, "Sfx\\Misc\\Storm.wav" },                                // Storm
    { Overlaps, "Sfx\\Misc\\Trapdis.wav" },                              // TrapDisarm
    { Overlaps, "Sfx\\Misc\\Teleport.wav" },                             // Teleport
    { Overlaps, "Sfx\\Misc\\Vtheft.wav" },                               // VitalityTheft
    { Overlaps, "Sfx\\Misc\\Wallloop.wav" },                             // WallLoop
    { Overlaps, "Sfx\\Misc\\Wallstrt.wav" },                             // WallStart
    { Streamed, "Sfx\\Towners\\Bmaid01.wav" },                           // Barmaid01
    { Streamed, "Sfx\\Towners\\Bmaid02.wav" },                           // Barmaid02
    { Streamed, "Sfx\\Towners\\Bmaid03.wav" },                           // Barmaid03
    { Streamed, "Sfx\\Towners\\Bmaid04.wav" },                           // Barmaid04
    { Streamed, "Sfx\\Towners\\Bmaid05.wav" },                           // Barmaid05
    { Streamed, "Sfx\\Towners\\Bmaid06.wav" },                           // Barmaid06
    { Streamed, "Sfx\\Towners\\Bmaid07.wav" },                           // Barmaid07
    { Streamed, "Sfx\\Towners\\Bmaid08.wav" },                           // Barmaid08
    { Streamed, "Sfx\\Towners\\Bmaid09.wav" },                           // Barmaid09
    { Streamed, "Sfx\\Towners\\Bmaid10.wav" },                           // Barmaid10
    { Streamed, "Sfx\\Towners\\Bmaid11.wav" },                           // Barmaid11
    { Streamed, "Sfx\\Towners\\Bmaid12.wav" },                           // Barmaid12
    { Streamed, "Sfx\\Towners\\Bmaid13.wav" },                           // Barmaid13
    { Streamed, "Sfx\\Towners\\Bmaid14.wav" },                           // Barmaid14
    { Streamed, "Sfx\\Towners\\Bmaid15.wav" },                           // Barmaid15
    { Streamed, "Sfx\\Towners\\Bmaid16.wav" },                           // Barmaid16
    { Streamed, "Sfx\\Towners\\Bmaid17.wav" },                           // Barmaid17
    { Streamed, "Sfx\\Towners\\Bmaid18.wav" },                           // Barmaid18
    { Streamed, "Sfx\\Towners\\Bmaid19.wav" },                           // Barmaid19
    { Streamed, "Sfx\\Towners\\Bmaid20.wav" },                           // Barmaid20
    { Streamed, "Sfx\\Towners\\Bmaid21.wav" },                           // Barmaid21
    { Streamed, "Sfx\\Towners\\Bmaid22.wav" },                           // Barmaid22
    { Streamed, "Sfx\\Towners\\Bmaid23.wav" },                           // Barmaid23
    { Streamed, "Sfx\\Towners\\Bmaid24.wav" },                           // Barmaid24
    { Streamed, "Sfx\\Towners\\Bmaid25.wav" },                           // Barmaid25
    { Streamed, "Sfx\\Towners\\Bmaid26.wav" },                           // Barmaid26
    { Streamed, "Sfx\\Towners\\Bmaid27.wav" },                           // Barmaid27
    { Streamed, "Sfx\\Towners\\Bmaid28.wav" },                           // Barmaid28
    { Streamed, "Sfx\\Towners\\Bmaid29.wav" },                           // Barmaid29
    { Streamed, "Sfx\\Towners\\Bmaid30.wav" },                           // Barmaid30
    { Streamed, "Sfx\\Towners\\Bmaid31.wav" },                           // Barmaid31
    { Streamed, "Sfx\\Towners\\Bmaid32.wav" },                           // Barmaid32
    { Streamed, "Sfx\\Towners\\Bmaid33.wav" },                           // Barmaid33
    { Streamed, "Sfx\\Towners\\Bmaid34.wav" },                           // Barmaid34
    { Streamed, "Sfx\\Towners\\Bmaid35.wav" },                           // Barmaid35
    { Streamed, "Sfx\\Towners\\Bmaid36.wav" },                           // Barmaid36
    { Streamed, "Sfx\\Towners\\Bmaid37.wav" },                           // Barmaid37
    { Streamed, "Sfx\\Towners\\Bmaid38.wav" },                           // Barmaid38
    { Streamed, "Sfx\\Towners\\Bmaid39.wav" },                           // Barmaid39
    { Streamed, "Sfx\\Towners\\Bmaid40.wav" },                           // Barmaid40
    { Streamed, "Sfx\\Towners\\Bsmith01.wav" },                          // Smith01
    { Streamed, "Sfx\\Towners\\Bsmith02.wav" },                          // Smith02
    { Streamed, "Sfx\\Towners\\Bsmith03.wav" },                          // Smith03
    { Streamed, "Sfx\\Towners\\Bsmith04.wav" },                          // Smith04
    { Streamed, "Sfx\\Towners\\Bsmith05.wav" },                          // Smith05
    { Streamed, "Sfx\\Towners\\Bsmith06.wav" },                          // Smith06
    { Streamed, "Sfx\\Towners\\Bsmith07.wav" },                          // Smith07
    { Streamed, "Sfx\\Towners\\Bsmith08.wav" },                          // Smith08
    { Streamed, "Sfx\\Towners\\Bsmith09.wav" },                          // Smith09
    { Streamed, "Sfx\\Towners\\Bsmith10.wav" },                          // Smith10
    { Streamed, "Sfx\\Towners\\Bsmith11.wav" },                          // Smith11
    { Streamed, "Sfx\\Towners\\Bsmith12.wav" },                          // Smith12
    { Streamed, "Sfx\\Towners\\Bsmith13.wav" },                          // Smith13
    { Streamed, "Sfx\\Towners\\Bsmith14.wav" },                          // Smith14
    { Streamed, "Sfx\\Towners\\Bsmith15.wav" },                          // Smith15
    { Streamed, "Sfx\\Towners\\Bsmith16.wav" },                          // Smith16
    { Streamed, "Sfx\\Towners\\Bsmith17.wav" },                          // Smith17
    { Streamed, "Sfx\\Towners\\Bsmith18.wav" },                          // Smith18
    { Streamed, "Sfx\\Towners\\Bsmith19.wav" },                          // Smith19
    { Streamed, "Sfx\\Towners\\Bsmith20.wav" },                          // Smith20
    { Streamed, "Sfx\\Towners\\Bsmith21.wav" },                          // Smith21
    { Streamed, "Sfx\\Towners\\Bsmith22.wav" },                          // Smith22
    { Streamed, "Sfx\\Towners\\Bsmith23.wav" },                          // Smith23
    { Streamed, "Sfx\\Towners\\Bsmith24.wav" },                          // Smith24
    { Streamed, "Sfx\\Towners\\Bsmith25.wav" },                          // Smith25
    { Streamed, "Sfx\\Towners\\Bsmith26.wav" },                          // Smith26
    { Streamed, "Sfx\\Towners\\Bsmith27.wav" },                          // Smith27
    { Streamed, "Sfx\\Towners\\Bsmith28.wav" },                          // Smith28
    { Streamed, "Sfx\\Towners\\Bsmith29.wav" },                          // Smith29
    { Streamed, "Sfx\\Towners\\Bsmith30.wav" },                          // Smith30
    { Streamed, "Sfx\\Towners\\Bsmith31.wav" },                          // Smith31
    { Streamed, "Sfx\\Towners\\Bsmith32.wav" },                          // Smith32
    { Streamed, "Sfx\\Towners\\Bsmith33.wav" },                          // Smith33
    { Streamed, "Sfx\\Towners\\Bsmith34.wav" },                          // Smith34
    { Streamed, "Sfx\\Towners\\Bsmith35.wav" },                          // Smith35
    { Streamed, "Sfx\\Towners\\Bsmith36.wav" },                          // Smith36
    { Streamed, "Sfx\\Towners\\Bsmith37.wav" },                          // Smith37
    { Streamed, "Sfx\\Towners\\Bsmith38.wav" },                          // Smith38
    { Streamed, "Sfx\\Towners\\Bsmith39.wav" },                          // Smith39
    { Streamed, "Sfx\\Towners\\Bsmith40.wav" },                          // Smith40
    { Streamed, "Sfx\\Towners\\Bsmith41.wav" },                          // Smith41
    { Streamed, "Sfx\\Towners\\Bsmith42.wav" },                          // Smith42
    { Streamed, "Sfx\\Towners\\Bsmith43.wav" },                          // Smith43
    { Streamed, "Sfx\\Towners\\Bsmith44.wav" },                          // Smith44
    { Streamed, "Sfx\\Towners\\Bsmith45.wav" },                          // Smith45
    { Streamed, "Sfx\\Towners\\Bsmith46.wav" },                          // Smith46
    { Streamed, "Sfx\\Towners\\Bsmith47.wav" },                          // Smith47
    { Streamed, "Sfx\\Towners\\Bsmith48.wav" },                          // Smith48
    { Streamed, "Sfx\\Towners\\Bsmith49.wav" },                          // Smith49
    { Streamed, "Sfx\\Towners\\Bsmith50.wav" },                          // Smith50
    { Streamed, "Sfx\\Towners\\Bsmith51.wav" },                          // Smith51
    { Streamed, "Sfx\\Towners\\Bsmith52.wav" },                          // Smith52
    { Streamed, "Sfx\\Towners\\Bsmith53.wav" },                          // Smith53
    { Streamed, "Sfx\\Towners\\Bsmith54.wav" },                          // Smith54
    { Streamed, "Sfx\\Towners\\Bsmith55.wav" },                          // Smith55
    { Streamed, "Sfx\\Towners\\Bsmith56.wav" },                          // Smith56
    { 0, "Sfx\\Towners\\Cow1.wav" },                                     // Cow1
    { 0, "Sfx\\Towners\\Cow2.wav" },                                     // Cow2
    { Streamed, "Sfx\\Towners\\Deadguy2.wav" },                          // DyingTownsman
    { Streamed, "Sfx\\Towners\\Drunk01.wav" },                           // Drunk01
    { Streamed, "Sfx\\Towners\\Drunk02.wav" },                           // Drunk02
    { Streamed, "Sfx\\Towners\\Drunk03.wav" },                           // Drunk03
    { Streamed, "Sfx\\Towners\\Drunk04.wav" },                           // Drunk04
    { Streamed, "Sfx\\Towners\\Drunk05.wav" },                           // Drunk05
    { Streamed, "Sfx\\Towners\\Drunk06.wav" },                           // Drunk06
    { Streamed, "Sfx\\Towners\\Drunk07.wav" },                           // Drunk07
    { Streamed, "Sfx\\Towners\\Drunk08.wav" },                           // Drunk08
    { Streamed, "Sfx\\Towners\\Drunk09.wav" },                           // Drunk09
    { Streamed, "Sfx\\Towners\\Drunk10.wav" },                           // Drunk10
    { Streamed, "Sfx\\Towners\\Drunk11.wav" },                           // Drunk11
    { Streamed, "Sfx\\Towners\\Drunk12.wav" },                           // Drunk12
    { Streamed, "Sfx\\Towners\\Drunk13.wav" },                           // Drunk13
    { Streamed, "Sfx\\Towners\\Drunk14.wav" },                           // Drunk14
    { Streamed, "Sfx\\Towners\\Drunk15.wav" },                           // Drunk15
    { Streamed, "Sfx\\Towners\\Drunk16.wav" },                           // Drunk16
    { Streamed, "Sfx\\Towners\\Drunk17.wav" },                           // Drunk17
    { Streamed, "Sfx\\Towners\\Drunk18.wav" },                           // Drunk18
    { Streamed, "Sfx\\Towners\\Drunk19.wav" },                           // Drunk19
    { Streamed, "Sfx\\Towners\\Drunk20.wav" },                           // Drunk20
    { Streamed, "Sfx\\Towners\\Drunk21.wav" },                           // Drunk21
    { Streamed, "Sfx\\Towners\\Drunk22.wav" },                           // Drunk22
    { Streamed, "Sfx\\Towners\\Drunk23.wav" },                           // Drunk23
    { Streamed, "Sfx\\Towners\\Drunk24.wav" },                           // Drunk24
    { Streamed, "Sfx\\Towners\\Drunk25.wav" },                           // Drunk25
    { Streamed, "Sfx\\Towners\\Drunk26.wav" },                           // Drunk26
    { Streamed, "Sfx\\Towners\\Drunk27.wav" },                           // Drunk27
    { Streamed, "Sfx\\Towners\\Drunk28.wav" },                           // Drunk28
    { Streamed, "Sfx\\Towners\\Drunk29.wav" },                           // Drunk29
    { Streamed, "Sfx\\Towners\\Drunk30.wav" },                           // Drunk30
    { Streamed, "Sfx\\Towners\\Drunk31.wav" },                           // Drunk31
    { Streamed, "Sfx\\Towners\\Drunk32.wav" },                           // Drunk32
    { Streamed, "Sfx\\Towners\\Drunk33.wav" },                           // Drunk33
    { Streamed, "Sfx\\Towners\\Drunk34.wav" },                           // Drunk34
    { Streamed, "Sfx\\Towners\\Drunk35.wav" },                           // Drunk35
    { Streamed, "Sfx\\Towners\\Healer01.wav" },                          // Healer01
    { Streamed, "Sfx\\Towners\\Healer02.wav" },                          // Healer02
    { Streamed, "Sfx\\Towners\\Healer03.wav" },                          // Healer03
    { Streamed, "Sfx\\Towners\\Healer04.wav" },                          // Healer04
    { Streamed, "Sfx\\Towners\\Healer05.wav" },                          // Healer05
    { Streamed, "Sfx\\Towners\\Healer06.wav" },                          // Healer06
    { Streamed, "Sfx\\Towners\\Healer07.wav" },                          // Healer07
    { Streamed, "Sfx\\Towners\\Healer08.wav" },                          // Healer08
    { Streamed, "Sfx\\Towners\\Healer09.wav" },                          // Healer09
    { Streamed, "Sfx\\Towners\\Healer10.wav" },                          // Healer10
    { Streamed, "Sfx\\Towners\\Healer11.wav" },                          // Healer11
    { Streamed, "Sfx\\Towners\\Healer12.wav" },                          // Healer12
    { Streamed, "Sfx\\Towners\\Healer13.wav" },                          // Healer13
    { Streamed, "Sfx\\Towners\\Healer14.wav" },                          // Healer14
    { Streamed, "Sfx\\Towners\\Healer15.wav" },                          // Healer15
    { Streamed, "Sfx\\Towners\\Healer16.wav" },                          // Healer16
    { Streamed, "Sfx\\Towners\\Healer17.wav" },                          // Healer17
    { Streamed, "Sfx\\Towners\\Healer18.wav" },                          // Healer18
    { Streamed, "Sfx\\Towners\\Healer19.wav" },                          // Healer19
    { Streamed, "Sfx\\Towners\\Healer20.wav" },                          // Healer20
    { Streamed, "Sfx\\Towners\\Healer21.wav" },                          // Healer21
    { Streamed, "Sfx\\Towners\\Healer22.wav" },                          // Healer22
    { Streamed, "Sfx\\Towners\\Healer23.wav" },                          // Healer23
    { Streamed, "Sfx\\Towners\\Healer24.wav" },                          // Healer24
    { Streamed, "Sfx\\Towners\\Healer25.wav" },                          // Healer25
    { Streamed, "Sfx\\Towners\\Healer26.wav" },                          // Healer26
    { Streamed, "Sfx\\Towners\\Healer27.wav" },                          // Healer27
    { Streamed, "Sfx\\Towners\\Healer28.wav" },                          // Healer28
    { Streamed, "Sfx\\Towners\\Healer29.wav" },                          // Healer29
    { Streamed, "Sfx\\Towners\\Healer30.wav" },                          // Healer30
    { Streamed, "Sfx\\Towners\\Healer31.wav" },                          // Healer31
    { Streamed, "Sfx\\Towners\\Healer32.wav" },                          // Healer32
    { Streamed, "Sfx\\Towners\\Healer33.wav" },                          // Healer33
    { Streamed, "Sfx\\Towners\\Healer34.wav" },                          // Healer34
    { Streamed, "Sfx\\Towners\\Healer35.wav" },                          // Healer35
    { Streamed, "Sfx\\Towners\\Healer36.wav" },                          // Healer36
    { Streamed, "Sfx\\Towners\\Healer37.wav" },                          // Healer37
    { Streamed, "Sfx\\Towners\\Healer38.wav" },                          // Healer38
    { Streamed, "Sfx\\Towners\\Healer39.wav" },                          // Healer39
    { Streamed, "Sfx\\Towners\\Healer40.wav" },                          // Healer40
    { Streamed, "Sfx\\Towners\\Healer41.wav" },                          // Healer41
    { Streamed, "Sfx\\Towners\\Healer42.wav" },                          // Healer42
    { Streamed, "Sfx\\Towners\\Healer43.wav" },                          // Healer43
    { Streamed, "Sfx\\Towners\\Healer44.wav" },                          // Healer44
    { Streamed, "Sfx\\Towners\\Healer45.wav" },                          // Healer45
    { Streamed, "Sfx\\Towners\\Healer46.wav" },                          // Healer46
    { Streamed, "Sfx\\Towners\\Healer47.wav" },                          // Healer47
    { Streamed, "Sfx\\Towners\\Pegboy01.wav" },                          // Boy01
    { Streamed, "Sfx\\Towners\\Pegboy02.wav" },                          // Boy02
    { Streamed, "Sfx\\Towners\\Pegboy03.wav" },                          // Boy03
    { Streamed, "Sfx\\Towners\\Pegboy04.wav" },                          // Boy04
    { Streamed, "Sfx\\Towners\\Pegboy05.wav" },                          // Boy05
    { Streamed, "Sfx\\Towners\\Pegboy06.wav" },                          // Boy06
    { Streamed, "Sfx\\Towners\\Pegboy07.wav" },                          // Boy07
    { Streamed, "Sfx\\Towners\\Pegboy08.wav" },                          // Boy08
    { Streamed, "Sfx\\Towners\\Pegboy09.wav" },                          // Boy09
    { Streamed, "Sfx\\Towners\\Pegboy10.wav" },                          // Boy10
    { Streamed, "Sfx\\Towners\\Pegboy11.wav" },                          // Boy11
    { Streamed, "Sfx\\Towners\\Pegboy12.wav" },                          // Boy12
    { Streamed, "Sfx\\Towners\\Pegboy13.wav" },                          // Boy13
    { Streamed, "Sfx\\Towners\\Pegboy14.wav" },                          // Boy14
    { Streamed, "Sfx\\Towners\\Pegboy15.wav" },                          // Boy15
    { Streamed, "Sfx\\Towners\\Pegboy16.wav" },                          // Boy16
    { Streamed, "Sfx\\Towners\\Pegboy17.wav" },                          // Boy17
    { Streamed, "Sfx\\Towners\\Pegboy18.wav" },                          // Boy18
    { Streamed, "Sfx\\Towners\\Pegboy19.wav" },                          // Boy19
    { Streamed, "Sfx\\Towners\\Pegboy20.wav" },                          // Boy20
    { Streamed, "Sfx\\Towners\\Pegboy21.wav" },                          // Boy21
    { Streamed, "Sfx\\Towners\\Pegboy22.wav" },                          // Boy22
    { Streamed, "Sfx\\Towners\\Pegboy23.wav" },                          // Boy23
    { Streamed, "Sfx\\Towners\\Pegboy24.wav" },                          // Boy24
    { Streamed, "Sfx\\Towners\\Pegboy25.wav" },                          // Boy25
    { Streamed, "Sfx\\Towners\\Pegboy26.wav" },                          // Boy26
    { Streamed, "Sfx\\Towners\\Pegboy27.wav" },                          // Boy27
    { Streamed, "Sfx\\Towners\\Pegboy28.wav" },                          // Boy28
    { Streamed, "Sfx\\Towners\\Pegboy29.wav" },                          // Boy29
    { Streamed, "Sfx\\Towners\\Pegboy30.wav" },                          // Boy30
    { Streamed, "Sfx\\Towners\\Pegboy31.wav" },                          // Boy31
    { Streamed, "Sfx\\Towners\\Pegboy32.wav" },                          // Boy32
    { Streamed, "Sfx\\Towners\\Pegboy33.wav" },                          // Boy33
    { Streamed, "Sfx\\Towners\\Pegboy34.wav" },                          // Boy34
    { Streamed, "Sfx\\Towners\\Pegboy35.wav" },                          // Boy35
    { Streamed, "Sfx\\Towners\\Pegboy36.wav" },                          // Boy36
    { Streamed, "Sfx\\Towners\\Pegboy37.wav" },                          // Boy37
    { Streamed, "Sfx\\Towners\\Pegboy38.wav" },                          // Boy38
    { Streamed, "Sfx\\Towners\\Pegboy39.wav" },                          // Boy39
    { Streamed, "Sfx\\Towners\\Pegboy40.wav" },                          // Boy40
    { Streamed, "Sfx\\Towners\\Pegboy41.wav" },                          // Boy41
    { Streamed, "Sfx\\Towners\\Pegboy42.wav" },                          // Boy42
    { Streamed, "Sfx\\Towners\\Pegboy43.wav" },                          // Boy43
    { Streamed, "Sfx\\Towners\\Priest00.wav" },                          // Priest00
    { Streamed, "Sfx\\Towners\\Priest01.wav" },                          // Priest01
    { Streamed, "Sfx\\Towners\\Priest02.wav" },                          // Priest02
    { Streamed, "Sfx\\Towners\\Priest03.wav" },                          // Priest03
    { Streamed, "Sfx\\Towners\\Priest04.wav" },                          // Priest04
    { Streamed, "Sfx\\Towners\\Priest05.wav" },                          // Priest05
    { Streamed, "Sfx\\Towners\\Priest06.wav" },                          // Priest06
    { Streamed, "Sfx\\Towners\\Priest07.wav" },                          // Priest07
    { Streamed, "Sfx\\Towners\\Storyt00.wav" },                          // Storyteller00
    { Streamed, "Sfx\\Towners\\Storyt01.wav" },                          // Storyteller01
    { Streamed, "Sfx\\Towners\\Storyt02.wav" },                          // Storyteller02
    { Streamed, "Sfx\\Towners\\Storyt03.wav" },                          // Storyteller03
    { Streamed, "Sfx\\Towners\\Storyt04.wav" },                          // Storyteller04
    { Streamed, "Sfx\\Towners\\Storyt05.wav" },                          // Storyteller05
    { Streamed, "Sfx\\Towners\\Storyt06.wav" },                          // Storyteller06
    { Streamed, "Sfx\\Towners\\Storyt07.wav" },                          // Storyteller07
    { Streamed, "Sfx\\Towners\\Storyt08.wav" },                          // Storyteller08
    { Streamed, "Sfx\\Towners\\Storyt09.wav" },                          // Storyteller09
    { Streamed, "Sfx\\Towners\\Storyt10.wav" },                          // Storyteller10
    { Streamed, "Sfx\\Towners\\Storyt11.wav" },                          // Storyteller11
    { Streamed, "Sfx\\Towners\\Storyt12.wav" },                          // Storyteller12
    { Streamed, "Sfx\\Towners\\Storyt13.wav" },                          // Storyteller13
    { Streamed, "Sfx\\Towners\\Storyt14.wav" },                          // Storyteller14
    { Streamed, "Sfx\\Towners\\Storyt15.wav" },                          // Storyteller15
    { Streamed, "Sfx\\Towners\\Storyt16.wav" },                          // Storyteller16
    { Streamed, "Sfx\\Towners\\Storyt17.wav" },                          // Storyteller17
    { Streamed, "Sfx\\Towners\\Storyt18.wav" },                          // Storyteller18
    { Streamed, "Sfx\\Towners\\Storyt19.wav" },                          // Storyteller19
    { Streamed, "Sfx\\Towners\\Storyt20.wav" },                          // Storyteller20
    { Streamed, "Sfx\\Towners\\Storyt21.wav" },                          // Storyteller21
    { Streamed, "Sfx\\Towners\\Storyt22.wav" },                          // Storyteller22
    { Streamed, "Sfx\\Towners\\Storyt23.wav" },                          // Storyteller23
    { Streamed, "Sfx\\Towners\\Storyt24.wav" },                          // Storyteller24
    { Streamed, "Sfx\\Towners\\Storyt25.wav" },                          // Storyteller25
    { Streamed, "Sfx\\Towners\\Storyt26.wav" },                          // Storyteller26
    { Streamed, "Sfx\\Towners\\Storyt27.wav" },                          // Storyteller27
    { Streamed, "Sfx\\Towners\\Storyt28.wav" },                          // Storyteller28
    { Streamed, "Sfx\\Towners\\Storyt29.wav" },                          // Storyteller29
    { Streamed, "Sfx\\Towners\\Storyt30.wav" },                          // Storyteller30
    { Streamed, "Sfx\\Towners\\Storyt31.wav" },                          // Storyteller31
    { Streamed, "Sfx\\Towners\\Storyt32.wav" },                          // Storyteller32
    { Streamed, "Sfx\\Towners\\Storyt33.wav" },                          // Storyteller33
    { Streamed, "Sfx\\Towners\\Storyt34.wav" },                          // Storyteller34
    { Streamed, "Sfx\\Towners\\Storyt35.wav" },                          // Storyteller35
    { Streamed, "Sfx\\Towners\\Storyt36.wav" },                          // Storyteller36
    { Streamed, "Sfx\\Towners\\Storyt37.wav" },                          // Storyteller37
    { Streamed, "Sfx\\Towners\\Storyt38.wav" },                          // Storyteller38
    { Streamed, "Sfx\\Towners\\Tavown00.wav" },                          // TavernOwner00
    { Streamed, "Sfx\\Towners\\Tavown01.wav" },                          // TavernOwner01
    { Streamed, "Sfx\\Towners\\Tavown02.wav" },                          // TavernOwner02
    { Streamed, "Sfx\\Towners\\Tavown03.wav" },                          // TavernOwner03
    { Streamed, "Sfx\\Towners\\Tavown04.wav" },                          // TavernOwner04
    { Streamed, "Sfx\\Towners\\Tavown05.wav" },                          // TavernOwner05
    { Streamed, "Sfx\\Towners\\Tavown06.wav" },                          // TavernOwner06
    { Streamed, "Sfx\\Towners\\Tavown07.wav" },                          // TavernOwner07
    { Streamed, "Sfx\\Towners\\Tavown08.wav" },                          // TavernOwner08
    { Streamed, "Sfx\\Towners\\Tavown09.wav" },                          // TavernOwner09
    { Streamed, "Sfx\\Towners\\Tavown10.wav" },                          // TavernOwner10
    { Streamed, "Sfx\\Towners\\Tavown11.wav" },                          // TavernOwner11
    { Streamed, "Sfx\\Towners\\Tavown12.wav" },                          // TavernOwner12
    { Streamed, "Sfx\\Towners\\Tavown13.wav" },                          // TavernOwner13
    { Streamed, "Sfx\\Towners\\Tavown14.wav" },                          // TavernOwner14
    { Streamed, "Sfx\\Towners\\Tavown15.wav" },                          // TavernOwner15
    { Streamed, "Sfx\\Towners\\Tavown16.wav" },                          // TavernOwner16
    { Streamed, "Sfx\\Towners\\Tavown17.wav" },                          // TavernOwner17
    { Streamed, "Sfx\\Towners\\Tavown18.wav" },                          // TavernOwner18
    { Streamed, "Sfx\\Towners\\Tavown19.wav" },                          // TavernOwner19
    { Streamed, "Sfx\\Towners\\Tavown20.wav" },                          // TavernOwner20
    { Streamed, "Sfx\\Towners\\Tavown21.wav" },                          // TavernOwner21
    { Streamed, "Sfx\\Towners\\Tavown22.wav" },                          // TavernOwner22
    { Streamed, "Sfx\\Towners\\Tavown23.wav" },                          // TavernOwner23
    { Streamed, "Sfx\\Towners\\Tavown24.wav" },                          // TavernOwner24
    { Streamed, "Sfx\\Towners\\Tavown25.wav" },                          // TavernOwner25
    { Streamed, "Sfx\\Towners\\Tavown26.wav" },                          // TavernOwner26
    { Streamed, "Sfx\\Towners\\Tavown27.wav" },                          // TavernOwner27
    { Streamed, "Sfx\\Towners\\Tavown28.wav" },                          // TavernOwner28
    { Streamed, "Sfx\\Towners\\Tavown29.wav" },                          // TavernOwner29
    { Streamed, "Sfx\\Towners\\Tavown30.wav" },                          // TavernOwner30
    { Streamed, "Sfx\\Towners\\Tavown31.wav" },                          // TavernOwner31
    { Streamed, "Sfx\\Towners\\Tavown32.wav" },                          // TavernOwner32
    { Streamed, "Sfx\\Towners\\Tavown33.wav" },                          // TavernOwner33
    { Streamed, "Sfx\\Towners\\Tavown34.wav" },                          // TavernOwner34
    { Streamed, "Sfx\\Towners\\Tavown35.wav" },                          // TavernOwner35
    { Streamed, "Sfx\\Towners\\Tavown36.wav" },                          // TavernOwner36
    { Streamed, "Sfx\\Towners\\Tavown37.wav" },                          // TavernOwner37
    { Streamed, "Sfx\\Towners\\Tavown38.wav" },                          // TavernOwner38
    { Streamed, "Sfx\\Towners\\Tavown39.wav" },                          // TavernOwner39
    { Streamed, "Sfx\\Towners\\Tavown40.wav" },                          // TavernOwner40
    { Streamed, "Sfx\\Towners\\Tavown41.wav" },                          // TavernOwner41
    { Streamed, "Sfx\\Towners\\Tavown42.wav" },                          // TavernOwner42
    { Streamed, "Sfx\\Towners\\Tavown43.wav" },                          // TavernOwner43
    { Streamed, "Sfx\\Towners\\Tavown44.wav" },                          // TavernOwner44
    { Streamed, "Sfx\\Towners\\Tavown45.wav" },                          // TavernOwner45
    { Streamed, "Sfx\\Towners\\Witch01.wav" },                           // Witch01
    { Streamed, "Sfx\\Towners\\Witch02.wav" },                           // Witch02
    { Streamed, "Sfx\\Towners\\Witch03.wav" },                           // Witch03
    { Streamed, "Sfx\\Towners\\Witch04.wav" },                           // Witch04
    { Streamed, "Sfx\\Towners\\Witch05.wav" },                           // Witch05
    { Streamed, "Sfx\\Towners\\Witch06.wav" },                           // Witch06
    { Streamed, "Sfx\\Towners\\Witch07.wav" },                           // Witch07
    { Streamed, "Sfx\\Towners\\Witch08.wav" },                           // Witch08
    { Streamed, "Sfx\\Towners\\Witch09.wav" },                           // Witch09
    { Streamed, "Sfx\\Towners\\Witch10.wav" },                           // Witch10
    { Streamed, "Sfx\\Towners\\Witch11.wav" },                           // Witch11
    { Streamed, "Sfx\\Towners\\Witch12.wav" },                           // Witch12
    { Streamed, "Sfx\\Towners\\Witch13.wav" },                           // Witch13
    { Streamed, "Sfx\\Towners\\Witch14.wav" },                           // Witch14
    { Streamed, "Sfx\\Towners\\Witch15.wav" },                           // Witch15
    { Streamed, "Sfx\\Towners\\Witch16.wav" },                           // Witch16
    { Streamed, "Sfx\\Towners\\Witch17.wav" },                           // Witch17
    { Streamed, "Sfx\\Towners\\Witch18.wav" },                           // Witch18
    { Streamed, "Sfx\\Towners\\Witch19.wav" },                           // Witch19
    { Streamed, "Sfx\\Towners\\Witch20.wav" },                           // Witch20
    { Streamed, "Sfx\\Towners\\Witch21.wav" },                           // Witch21
    { Streamed, "Sfx\\Towners\\Witch22.wav" },                           // Witch22
    { Streamed, "Sfx\\Towners\\Witch23.wav" },                           // Witch23
    { Streamed, "Sfx\\Towners\\Witch24.wav" },                           // Witch24
    { Streamed, "Sfx\\Towners\\Witch25.wav" },                           // Witch25
    { Streamed, "Sfx\\Towners\\Witch26.wav" },                           // Witch26
    { Streamed, "Sfx\\Towners\\Witch27.wav" },                           // Witch27
    { Streamed, "Sfx\\Towners\\Witch28.wav" },                           // Witch28
    { Streamed, "Sfx\\Towners\\Witch29.wav" },                           // Witch29
    { Streamed, "Sfx\\Towners\\Witch30.wav" },                           // Witch30
    { Streamed, "Sfx\\Towners\\Witch31.wav" },                           // Witch31
    { Streamed, "Sfx\\Towners\\Witch32.wav" },                           // Witch32
    { Streamed, "Sfx\\Towners\\Witch33.wav" },                           // Witch33
    { Streamed, "Sfx\\Towners\\Witch34.wav" },                           // Witch34
    { Streamed, "Sfx\\Towners\\Witch35.wav" },                           // Witch35
    { Streamed, "Sfx\\Towners\\Witch36.wav" },                           // Witch36
    { Streamed, "Sfx\\Towners\\Witch37.wav" },                           // Witch37
    { Streamed, "Sfx\\Towners\\Witch38.wav" },                           // Witch38
    { Streamed, "Sfx\\Towners\\Witch39.wav" },                           // Witch39
    { Streamed, "Sfx\\Towners\\Witch40.wav" },                           // Witch40
    { Streamed, "Sfx\\Towners\\Witch41.wav" },                           // Witch41
    { Streamed, "Sfx\\Towners\\Witch42.wav" },                           // Witch42
    { Streamed, "Sfx\\Towners\\Witch43.wav" },                           // Witch43
    { Streamed, "Sfx\\Towners\\Witch44.wav" },                           // Witch44
    { Streamed, "Sfx\\Towners\\Witch45.wav" },                           // Witch45
    { Streamed, "Sfx\\Towners\\Witch46.wav" },                           // Witch46
    { Streamed, "Sfx\\Towners\\Witch47.wav" },                           // Witch47
    { Streamed, "Sfx\\Towners\\Witch48.wav" },                           // Witch48
    { Streamed, "Sfx\\Towners\\Witch49.wav" },                           // Witch49
    { Streamed, "Sfx\\Towners\\Witch50.wav" },                           // Witch50
    { Streamed, "Sfx\\Towners\\Wound01.wav" },                           // WoundedTownsman
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage01.wav" },           // Sorcerer01
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage02.wav" },           // Sorcerer02
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage03.wav" },           // Sorcerer03
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage04.wav" },           // Sorcerer04
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage05.wav" },           // Sorcerer05
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage06.wav" },           // Sorcerer06
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage07.wav" },           // Sorcerer07
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage08.wav" },           // Sorcerer08
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage09.wav" },           // Sorcerer09
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage10.wav" },           // Sorcerer10
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage11.wav" },           // Sorcerer11
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage12.wav" },           // Sorcerer12
    { SorcererVoice, "Sfx\\Sorceror\\Mage13.wav" },                      // Sorcerer13
    { SorcererVoice, "Sfx\\Sorceror\\Mage14.wav" },                      // Sorcerer14
    { SorcererVoice, "Sfx\\Sorceror\\Mage15.wav" },                      // Sorcerer15
    { SorcererVoice, "Sfx\\Sorceror\\Mage16.wav" },                      // Sorcerer16
    { SorcererVoice, "Sfx\\Sorceror\\Mage17.wav" },                      // Sorcerer17
    { SorcererVoice, "Sfx\\Sorceror\\Mage18.wav" },                      // Sorcerer18
    { SorcererVoice, "Sfx\\Sorceror\\Mage19.wav" },                      // Sorcerer19
    { SorcererVoice, "Sfx\\Sorceror\\Mage20.wav" },                      // Sorcerer20
    { SorcererVoice, "Sfx\\Sorceror\\Mage21.wav" },                      // Sorcerer21
    { SorcererVoice, "Sfx\\Sorceror\\Mage22.wav" },                      // Sorcerer22
    { SorcererVoice, "Sfx\\Sorceror\\Mage23.wav" },                      // Sorcerer23
    { SorcererVoice, "Sfx\\Sorceror\\Mage24.wav" },                      // Sorcerer24
    { SorcererVoice, "Sfx\\Sorceror\\Mage25.wav" },                      // Sorcerer25
    { SorcererVoice, "Sfx\\Sorceror\\Mage26.wav" },                      // Sorcerer26
    { SorcererVoice, "Sfx\\Sorceror\\Mage27.wav" },                      // Sorcerer27
    { SorcererVoice, "Sfx\\Sorceror\\Mage28.wav" },                      // Sorcerer28
    { SorcererVoice, "Sfx\\Sorceror\\Mage29.wav" },                      // Sorcerer29
    { SorcererVoice, "Sfx\\Sorceror\\Mage30.wav" },                      // Sorcerer30
    { SorcererVoice, "Sfx\\Sorceror\\Mage31.wav" },                      // Sorcerer31
    { SorcererVoice, "Sfx\\Sorceror\\Mage32.wav" },                      // Sorcerer32
    { SorcererVoice, "Sfx\\Sorceror\\Mage33.wav" },                      // Sorcerer33
    { SorcererVoice, "Sfx\\Sorceror\\Mage34.wav" },                      // Sorcerer34
    { SorcererVoice, "Sfx\\Sorceror\\Mage35.wav" },                      // Sorcerer35
    { SorcererVoice, "Sfx\\Sorceror\\Mage36.wav" },                      // Sorcerer36
    { SorcererVoice, "Sfx\\Sorceror\\Mage37.wav" },                      // Sorcerer37
    { SorcererVoice, "Sfx\\Sorceror\\Mage38.wav" },                      // Sorcerer38
    { SorcererVoice, "Sfx\\Sorceror\\Mage39.wav" },                      // Sorcerer39
    { SorcererVoice, "Sfx\\Sorceror\\Mage40.wav" },                      // Sorcerer40
    { SorcererVoice, "Sfx\\Sorceror\\Mage41.wav" },                      // Sorcerer41
    { SorcererVoice, "Sfx\\Sorceror\\Mage42.wav" },                      // Sorcerer42
    { SorcererVoice, "Sfx\\Sorceror\\Mage43.wav" },                      // Sorcerer43
    { SorcererVoice, "Sfx\\Sorceror\\Mage44.wav" },                      // Sorcerer44
    { SorcererVoice, "Sfx\\Sorceror\\Mage45.wav" },                      // Sorcerer45
    { SorcererVoice, "Sfx\\Sorceror\\Mage46.wav" },                      // Sorcerer46
    { SorcererVoice, "Sfx\\Sorceror\\Mage47.wav" },                      // Sorcerer47
    { SorcererVoice, "Sfx\\Sorceror\\Mage48.wav" },                      // Sorcerer48
    { SorcererVoice, "Sfx\\Sorceror\\Mage49.wav" },                      // Sorcerer49
    { SorcererVoice, "Sfx\\Sorceror\\Mage50.wav" },                      // Sorcerer50
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage51.wav" },           // Sorcerer51
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage52.wav" },           // Sorcerer52
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage53.wav" },           // Sorcerer53
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage54.wav" },           // Sorcerer54
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage55.wav" },           // Sorcerer55
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage56.wav" },           // Sorcerer56
    { SorcererVoice, "Sfx\\Sorceror\\Mage57.wav" },                      // Sorcerer57
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage58.wav" },           // Sorcerer58
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage59.wav" },           // Sorcerer59
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage60.wav" },           // Sorcerer60
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage61.wav" },           // Sorcerer61
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage62.wav" },           // Sorcerer62
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage63.wav" },           // Sorcerer63
    { SorcererVoice, "Sfx\\Sorceror\\Mage64.wav" },                      // Sorcerer64
    { SorcererVoice, "Sfx\\Sorceror\\Mage65.wav" },                      // Sorcerer65
    { SorcererVoice, "Sfx\\Sorceror\\Mage66.wav" },                      // Sorcerer66
    { SorcererVoice, "Sfx\\Sorceror\\Mage67.wav" },                      // Sorcerer67
    { SorcererVoice, "Sfx\\Sorceror\\Mage68.wav" },                      // Sorcerer68
    { SorcererVoice, "Sfx\\Sorceror\\Mage69.wav" },                      // Sorcerer69
    { SorcererVoice, "Sfx\\Sorceror\\Mage69b.wav" },                     // Sorcerer69b
    { SorcererVoice, "Sfx\\Sorceror\\Mage70.wav" },                      // Sorcerer70
    { SorcererVoice, "Sfx\\Sorceror\\Mage71.wav" },                      // Sorcerer71
    { SorcererVoice, "Sfx\\Sorceror\\Mage72.wav" },                      // Sorcerer72
    { SorcererVoice, "Sfx\\Sorceror\\Mage73.wav" },                      // Sorcerer73
    { SorcererVoice, "Sfx\\Sorceror\\Mage74.wav" },                      // Sorcerer74
    { SorcererVoice, "Sfx\\Sorceror\\Mage75.wav" },                      // Sorcerer75
    { SorcererVoice, "Sfx\\Sorceror\\Mage76.wav" },                      // Sorcerer76
    { SorcererVoice, "Sfx\\Sorceror\\Mage77.wav" },                      // Sorcerer77
    { SorcererVoice, "Sfx\\Sorceror\\Mage78.wav" },                      // Sorcerer78
    { SorcererVoice, "Sfx\\Sorceror\\Mage79.wav" },                      // Sorcerer79
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage80.wav" },           // Sorcerer80
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage81.wav" },           // Sorcerer81
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage82.wav" },           // Sorcerer82
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage83.wav" },           // Sorcerer83
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage84.wav" },           // Sorcerer84
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage85.wav" },           // Sorcerer85
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage86.wav" },           // Sorcerer86
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage87.wav" },           // Sorcerer87
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage88.wav" },           // Sorcerer88
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage89.wav" },           // Sorcerer89
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage90.wav" },           // Sorcerer90
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage91.wav" },           // Sorcerer91
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage92.wav" },           // Sorcerer92
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage93.wav" },           // Sorcerer93
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage94.wav" },           // Sorcerer94
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage95.wav" },           // Sorcerer95
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage96.wav" },           // Sorcerer96
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage97.wav" },           // Sorcerer97
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage98.wav" },           // Sorcerer98
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage99.wav" },           // Sorcerer99
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage100.wav" },          // Sorcerer100
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage101.wav" },          // Sorcerer101
    { Streamed | SorcererVoice, "Sfx\\Sorceror\\Mage102.wav" },          // Sorcerer102
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue01.wav" },                // Rogue01
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue02.wav" },                // Rogue02
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue03.wav" },                // Rogue03
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue04.wav" },                // Rogue04
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue05.wav" },                // Rogue05
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue06.wav" },                // Rogue06
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue07.wav" },                // Rogue07
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue08.wav" },                // Rogue08
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue09.wav" },                // Rogue09
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue10.wav" },                // Rogue10
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue11.wav" },                // Rogue11
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue12.wav" },                // Rogue12
    { RogueVoice, "Sfx\\Rogue\\Rogue13.wav" },                           // Rogue13
    { RogueVoice, "Sfx\\Rogue\\Rogue14.wav" },                           // Rogue14
    { RogueVoice, "Sfx\\Rogue\\Rogue15.wav" },                           // Rogue15
    { RogueVoice, "Sfx\\Rogue\\Rogue16.wav" },                           // Rogue16
    { RogueVoice, "Sfx\\Rogue\\Rogue17.wav" },                           // Rogue17
    { RogueVoice, "Sfx\\Rogue\\Rogue18.wav" },                           // Rogue18
    { RogueVoice, "Sfx\\Rogue\\Rogue19.wav" },                           // Rogue19
    { RogueVoice, "Sfx\\Rogue\\Rogue20.wav" },                           // Rogue20
    { RogueVoice, "Sfx\\Rogue\\Rogue21.wav" },                           // Rogue21
    { RogueVoice, "Sfx\\Rogue\\Rogue22.wav" },                           // Rogue22
    { RogueVoice, "Sfx\\Rogue\\Rogue23.wav" },                           // Rogue23
    { RogueVoice, "Sfx\\Rogue\\Rogue24.wav" },                           // Rogue24
    { RogueVoice, "Sfx\\Rogue\\Rogue25.wav" },                           // Rogue25
    { RogueVoice, "Sfx\\Rogue\\Rogue26.wav" },                           // Rogue26
    { RogueVoice, "Sfx\\Rogue\\Rogue27.wav" },                           // Rogue27
    { RogueVoice, "Sfx\\Rogue\\Rogue28.wav" },                           // Rogue28
    { RogueVoice, "Sfx\\Rogue\\Rogue29.wav" },                           // Rogue29
    { RogueVoice, "Sfx\\Rogue\\Rogue30.wav" },                           // Rogue30
    { RogueVoice, "Sfx\\Rogue\\Rogue31.wav" },                           // Rogue31
    { RogueVoice, "Sfx\\Rogue\\Rogue32.wav" },                           // Rogue32
    { RogueVoice, "Sfx\\Rogue\\Rogue33.wav" },                           // Rogue33
    { RogueVoice, "Sfx\\Rogue\\Rogue34.wav" },                           // Rogue34
    { RogueVoice, "Sfx\\Rogue\\Rogue35.wav" },                           // Rogue35
    { RogueVoice, "Sfx\\Rogue\\Rogue36.wav" },                           // Rogue36
    { RogueVoice, "Sfx\\Rogue\\Rogue37.wav" },                           // Rogue37
    { RogueVoice, "Sfx\\Rogue\\Rogue38.wav" },                           // Rogue38
    { RogueVoice, "Sfx\\Rogue\\Rogue39.wav" },                           // Rogue39
    { RogueVoice, "Sfx\\Rogue\\Rogue40.wav" },                           // Rogue40
    { RogueVoice, "Sfx\\Rogue\\Rogue41.wav" },                           // Rogue41
    { RogueVoice, "Sfx\\Rogue\\Rogue42.wav" },                           // Rogue42
    { RogueVoice, "Sfx\\Rogue\\Rogue43.wav" },                           // Rogue43
    { RogueVoice, "Sfx\\Rogue\\Rogue44.wav" },                           // Rogue44
    { RogueVoice, "Sfx\\Rogue\\Rogue45.wav" },                           // Rogue45
    { RogueVoice, "Sfx\\Rogue\\Rogue46.wav" },                           // Rogue46
    { RogueVoice, "Sfx\\Rogue\\Rogue47.wav" },                           // Rogue47
    { RogueVoice, "Sfx\\Rogue\\Rogue48.wav" },                           // Rogue48
    { RogueVoice, "Sfx\\Rogue\\Rogue49.wav" },                           // Rogue49
    { RogueVoice, "Sfx\\Rogue\\Rogue50.wav" },                           // Rogue50
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue51.wav" },                // Rogue51
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue52.wav" },                // Rogue52
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue53.wav" },                // Rogue53
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue54.wav" },                // Rogue54
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue55.wav" },                // Rogue55
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue56.wav" },                // Rogue56
    { RogueVoice, "Sfx\\Rogue\\Rogue57.wav" },                           // Rogue57
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue58.wav" },                // Rogue58
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue59.wav" },                // Rogue59
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue60.wav" },                // Rogue60
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue61.wav" },                // Rogue61
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue62.wav" },                // Rogue62
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue63.wav" },                // Rogue63
    { RogueVoice, "Sfx\\Rogue\\Rogue64.wav" },                           // Rogue64
    { RogueVoice, "Sfx\\Rogue\\Rogue65.wav" },                           // Rogue65
    { RogueVoice, "Sfx\\Rogue\\Rogue66.wav" },                           // Rogue66
    { RogueVoice, "Sfx\\Rogue\\Rogue67.wav" },                           // Rogue67
    { RogueVoice, "Sfx\\Rogue\\Rogue68.wav" },                           // Rogue68
    { RogueVoice, "Sfx\\Rogue\\Rogue69.wav" },                           // Rogue69
    { RogueVoice, "Sfx\\Rogue\\Rogue69b.wav" },                          // Rogue69b
    { RogueVoice, "Sfx\\Rogue\\Rogue70.wav" },                           // Rogue70
    { RogueVoice, "Sfx\\Rogue\\Rogue71.wav" },                           // Rogue71
    { RogueVoice, "Sfx\\Rogue\\Rogue72.wav" },                           // Rogue72
    { RogueVoice, "Sfx\\Rogue\\Rogue73.wav" },                           // Rogue73
    { RogueVoice, "Sfx\\Rogue\\Rogue74.wav" },                           // Rogue74
    { RogueVoice, "Sfx\\Rogue\\Rogue75.wav" },                           // Rogue75
    { RogueVoice, "Sfx\\Rogue\\Rogue76.wav" },                           // Rogue76
    { RogueVoice, "Sfx\\Rogue\\Rogue77.wav" },                           // Rogue77
    { RogueVoice, "Sfx\\Rogue\\Rogue78.wav" },                           // Rogue78
    { RogueVoice, "Sfx\\Rogue\\Rogue79.wav" },                           // Rogue79
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue80.wav" },                // Rogue80
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue81.wav" },                // Rogue81
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue82.wav" },                // Rogue82
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue83.wav" },                // Rogue83
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue84.wav" },                // Rogue84
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue85.wav" },                // Rogue85
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue86.wav" },                // Rogue86
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue87.wav" },                // Rogue87
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue88.wav" },                // Rogue88
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue89.wav" },                // Rogue89
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue90.wav" },                // Rogue90
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue91.wav" },                // Rogue91
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue92.wav" },                // Rogue92
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue93.wav" },                // Rogue93
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue94.wav" },                // Rogue94
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue95.wav" },                // Rogue95
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue96.wav" },                // Rogue96
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue97.wav" },                // Rogue97
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue98.wav" },                // Rogue98
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue99.wav" },                // Rogue99
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue100.wav" },               // Rogue100
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue101.wav" },               // Rogue101
    { Streamed | RogueVoice, "Sfx\\Rogue\\Rogue102.wav" },               // Rogue102
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior01.wav" },           // Warrior01
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior02.wav" },           // Warrior02
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior03.wav" },           // Warrior03
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior04.wav" },           // Warrior04
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior05.wav" },           // Warrior05
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior06.wav" },           // Warrior06
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior07.wav" },           // Warrior07
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior08.wav" },           // Warrior08
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior09.wav" },           // Warrior09
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior10.wav" },           // Warrior10
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior11.wav" },           // Warrior11
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior12.wav" },           // Warrior12
    { WarriorVoice, "Sfx\\Warrior\\Warior13.wav" },                      // Warrior13
    { WarriorVoice, "Sfx\\Warrior\\Warior14.wav" },                      // Warrior14
    { WarriorVoice, "Sfx\\Warrior\\Wario14b.wav" },                      // Warrior14b
    { WarriorVoice, "Sfx\\Warrior\\Wario14c.wav" },                      // Warrior14c
    { WarriorVoice, "Sfx\\Warrior\\Warior15.wav" },                      // Warrior15
    { WarriorVoice, "Sfx\\Warrior\\Wario15b.wav" },                      // Warrior15b
    { WarriorVoice, "Sfx\\Warrior\\Wario15c.wav" },                      // Warrior15c
    { WarriorVoice, "Sfx\\Warrior\\Warior16.wav" },                      // Warrior16
    { WarriorVoice, "Sfx\\Warrior\\Wario16b.wav" },                      // Warrior16b
    { WarriorVoice, "Sfx\\Warrior\\Wario16c.wav" },                      // Warrior16c
    { WarriorVoice, "Sfx\\Warrior\\Warior17.wav" },                      // Warrior17
    { WarriorVoice, "Sfx\\Warrior\\Warior18.wav" },                      // Warrior18
    { WarriorVoice, "Sfx\\Warrior\\Warior19.wav" },                      // Warrior19
    { WarriorVoice, "Sfx\\Warrior\\Warior20.wav" },                      // Warrior20
    { WarriorVoice, "Sfx\\Warrior\\Warior21.wav" },                      // Warrior21
    { WarriorVoice, "Sfx\\Warrior\\Warior22.wav" },                      // Warrior22
    { WarriorVoice, "Sfx\\Warrior\\Warior23.wav" },                      // Warrior23
    { WarriorVoice, "Sfx\\Warrior\\Warior24.wav" },                      // Warrior24
    { WarriorVoice, "Sfx\\Warrior\\Warior25.wav" },                      // Warrior25
    { WarriorVoice, "Sfx\\Warrior\\Warior26.wav" },                      // Warrior26
    { WarriorVoice, "Sfx\\Warrior\\Warior27.wav" },                      // Warrior27
    { WarriorVoice, "Sfx\\Warrior\\Warior28.wav" },                      // Warrior28
    { WarriorVoice, "Sfx\\Warrior\\Warior29.wav" },                      // Warrior29
    { WarriorVoice, "Sfx\\Warrior\\Warior30.wav" },                      // Warrior30
    { WarriorVoice, "Sfx\\Warrior\\Warior31.wav" },                      // Warrior31
    { WarriorVoice, "Sfx\\Warrior\\Warior32.wav" },                      // Warrior32
    { WarriorVoice, "Sfx\\Warrior\\Warior33.wav" },                      // Warrior33
    { WarriorVoice, "Sfx\\Warrior\\Warior34.wav" },                      // Warrior34
    { WarriorVoice, "Sfx\\Warrior\\Warior35.wav" },                      // Warrior35
    { WarriorVoice, "Sfx\\Warrior\\Warior36.wav" },                      // Warrior36
    { WarriorVoice, "Sfx\\Warrior\\Warior37.wav" },                      // Warrior37
    { WarriorVoice, "Sfx\\Warrior\\Warior38.wav" },                      // Warrior38
    { WarriorVoice, "Sfx\\Warrior\\Warior39.wav" },                      // Warrior39
    { WarriorVoice, "Sfx\\Warrior\\Warior40.wav" },                      // Warrior40
    { WarriorVoice, "Sfx\\Warrior\\Warior41.wav" },                      // Warrior41
    { WarriorVoice, "Sfx\\Warrior\\Warior42.wav" },                      // Warrior42
    { WarriorVoice, "Sfx\\Warrior\\Warior43.wav" },                      // Warrior43
    { WarriorVoice, "Sfx\\Warrior\\Warior44.wav" },                      // Warrior44
    { WarriorVoice, "Sfx\\Warrior\\Warior45.wav" },                      // Warrior45
    { WarriorVoice, "Sfx\\Warrior\\Warior46.wav" },                      // Warrior46
    { WarriorVoice, "Sfx\\Warrior\\Warior47.wav" },                      // Warrior47
    { WarriorVoice, "Sfx\\Warrior\\Warior48.wav" },                      // Warrior48
    { WarriorVoice, "Sfx\\Warrior\\Warior49.wav" },                      // Warrior49
    { WarriorVoice, "Sfx\\Warrior\\Warior50.wav" },                      // Warrior50
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior51.wav" },           // Warrior51
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior52.wav" },           // Warrior52
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior53.wav" },           // Warrior53
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior54.wav" },           // Warrior54
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior55.wav" },           // Warrior55
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior56.wav" },           // Warrior56
    { WarriorVoice, "Sfx\\Warrior\\Warior57.wav" },                      // Warrior57
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior58.wav" },           // Warrior58
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior59.wav" },           // Warrior59
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior60.wav" },           // Warrior60
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior61.wav" },           // Warrior61
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior62.wav" },           // Warrior62
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior63.wav" },           // Warrior63
    { WarriorVoice, "Sfx\\Warrior\\Warior64.wav" },                      // Warrior64
    { WarriorVoice, "Sfx\\Warrior\\Warior65.wav" },                      // Warrior65
    { WarriorVoice, "Sfx\\Warrior\\Warior66.wav" },                      // Warrior66
    { WarriorVoice, "Sfx\\Warrior\\Warior67.wav" },                      // Warrior67
    { WarriorVoice, "Sfx\\Warrior\\Warior68.wav" },                      // Warrior68
    { WarriorVoice, "Sfx\\Warrior\\Warior69.wav" },                      // Warrior69
    { WarriorVoice, "Sfx\\Warrior\\Wario69b.wav" },                      // Warrior69b
    { WarriorVoice, "Sfx\\Warrior\\Warior70.wav" },                      // Warrior70
    { WarriorVoice, "Sfx\\Warrior\\Warior71.wav" },                      // Warrior71
    { WarriorVoice, "Sfx\\Warrior\\Warior72.wav" },                      // Warrior72
    { WarriorVoice, "Sfx\\Warrior\\Warior73.wav" },                      // Warrior73
    { WarriorVoice, "Sfx\\Warrior\\Warior74.wav" },                      // Warrior74
    { WarriorVoice, "Sfx\\Warrior\\Warior75.wav" },                      // Warrior75
    { WarriorVoice, "Sfx\\Warrior\\Warior76.wav" },                      // Warrior76
    { WarriorVoice, "Sfx\\Warrior\\Warior77.wav" },                      // Warrior77
    { WarriorVoice, "Sfx\\Warrior\\Warior78.wav" },                      // Warrior78
    { WarriorVoice, "Sfx\\Warrior\\Warior79.wav" },                      // Warrior79
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior80.wav" },           // Warrior80
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior81.wav" },           // Warrior81
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior82.wav" },           // Warrior82
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior83.wav" },           // Warrior83
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior84.wav" },           // Warrior84
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior85.wav" },           // Warrior85
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior86.wav" },           // Warrior86
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior87.wav" },           // Warrior87
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior88.wav" },           // Warrior88
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior89.wav" },           // Warrior89
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior90.wav" },           // Warrior90
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior91.wav" },           // Warrior91
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior92.wav" },           // Warrior92
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior93.wav" },           // Warrior93
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior94.wav" },           // Warrior94
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior95.wav" },           // Warrior95
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario95b.wav" },           // Warrior95b
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario95c.wav" },           // Warrior95c
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario95d.wav" },           // Warrior95d
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario95e.wav" },           // Warrior95e
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario95f.wav" },           // Warrior95f
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario96b.wav" },           // Warrior96b
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario97.wav" },            // Warrior97
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario98.wav" },            // Warrior98
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Warior99.wav" },           // Warrior99
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario100.wav" },           // Warrior100
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario101.wav" },           // Warrior101
    { Streamed | WarriorVoice, "Sfx\\Warrior\\Wario102.wav" },           // Warrior102
    { Streamed, "Sfx\\Narrator\\Nar01.wav" },                            // Narrator01
    { Streamed, "Sfx\\Narrator\\Nar02.wav" },                            // Narrator02
    { Streamed, "Sfx\\Narrator\\Nar03.wav" },                            // Narrator03
    { Streamed, "Sfx\\Narrator\\Nar04.wav" },                            // Narrator04
    { Streamed, "Sfx\\Narrator\\Nar05.wav" },                            // Narrator05
    { Streamed, "Sfx\\Narrator\\Nar06.wav" },                            // Narrator06
    { Streamed, "Sfx\\Narrator\\Nar07.wav" },                            // Narrator07
    { Streamed, "Sfx\\Narrator\\Nar08.wav" },                            // Narrator08
    { Streamed, "Sfx\\Narrator\\Nar09.wav" },                            // Narrator09
    { Streamed, "Sfx\\Misc\\Lvl16int.wav" },                             // KavrothGreeting
    { Streamed, "Sfx\\Monsters\\Butcher.wav" },                          // ButcherGreeting
    { Streamed, "Sfx\\Monsters\\Ruvizev01.wav" },                        // Ruvizev01
    { Streamed, "Sfx\\Monsters\\Ruvizev02.wav" },                        // Ruvizev02
    { Streamed, "Sfx\\Monsters\\Ruvizev03.wav" },                        // Ruvizev03
    { Streamed, "Sfx\\Monsters\\Ruvizev04.wav" },                        // Ruvizev04
    { Streamed, "Sfx\\Monsters\\Zedirov01.wav" },                        // Zedirov01
    { Streamed, "Sfx\\Monsters\\Rozivurer01.wav" },                      // Rozivurer01
    { Streamed, "Sfx\\Monsters\\Rozivurer02.wav" },                      // Rozivurer02
    { Streamed, "Sfx\\Monsters\\Rozivurer03.wav" },                      // Rozivurer03
    { Streamed, "Sfx\\Monsters\\Rodivur01.wav" },                        // RodivurGreeting
    { Streamed, "Sfx\\Monsters\\Rodivur02.wav" },                        // Rodivur02
    { Streamed, "Sfx\\Monsters\\Sking01.wav" },                          // SkeletonKingGreeting
    { Streamed, "Sfx\\Monsters\\Vevaduvez01.wav" },                      // Vevaduvez01
    { Streamed, "Sfx\\Monsters\\Vevaduvez02.wav" },                      // Vevaduvez02
    { Streamed, "Sfx\\Monsters\\Vevaduvez03.wav" },                      // Vevaduvez03
    { Streamed, "Sfx\\Monsters\\Warlrd01.wav" },                         // WarlordGreeting
    { Streamed, "Sfx\\Monsters\\Wlock01.wav" },                          // WarlockGreeting
    { Streamed, "Sfx\\Monsters\\Vozo01.wav" },                           // Vozo01
    { Streamed, "Sfx\\Monsters\\Vozo02.wav" },                           // Vozo02
    { Streamed, "Sfx\\Monsters\\KavrothD.wav" },                         // KavrothDeath
}}};
// clang-format on

} // namespace vrk
