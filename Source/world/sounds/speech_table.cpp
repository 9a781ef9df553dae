/*
 * Holds the words, sound and pace of the game's speeches, and turns them at compile time into a
 * table that is looked up by SpeechId. The rows are written by hand in Speeches, in whatever order
 * reads best, and IndexSpeeches files each one under its id to make speechTable. The count check
 * between the two stops the build when a speech is added to the enum without a row here, or the
 * other way round. Nothing runs at startup and nothing changes afterwards, so a new or altered
 * speech is purely an edit to the rows.
 */
#include "world/sounds/speech_table.h"

#include <iterator>

namespace vrk {

namespace {

using enum SpeechId;

// Speed indices. What is unwritten is only heard: a greeting must not hold up the shop that opens with it.
enum Pace { Unwritten, Slow = 4, Steady = 5, Brisk = 6 };

// One row as it is written by hand. The rows fill it by position and the loop in IndexSpeeches
// unpacks it by position, so the order of these four fields is part of the format. Adding a field
// means changing the names in that loop too, because a structured binding has to name exactly as
// many parts as the struct has. The layout differs from that of SpeechEntry, where the text comes
// first and the pace is split into a flag and a speed.
struct Speech {
    // The slot in speechTable that the row ends up in. The row's place in Speeches has no meaning,
    // so speeches can be grouped by quest or by speaker. Each id needs exactly one row: of two
    // rows with the same id the later one would overwrite the earlier, while the id left without a
    // row would keep an empty entry, and the count check would still pass because the totals
    // agree.
    SpeechId id;
    // Copied to the entry unchanged, whether or not the text is written. The rows spell out Sfx::
    // because only SpeechId is opened with a using declaration. That keeps apart names that exist
    // in both enums: in the row {RodivurGreeting, Sfx::RodivurGreeting, ...} the first is the
    // speech and the second is its sound.
    Sfx sound;
    // Carries two facts at once: whether the text is written at all, and how fast. Unwritten is 0,
    // which is no real speed, so it has to be tested for and replaced before the value is used as
    // one. IndexSpeeches does that, and readers of speechTable see a separate flag and a usable
    // speed instead.
    Pace pace;
    // Points to a string literal, which lives as long as the program, so the pointer can be copied
    // freely and nobody frees it. Long texts are split over several literals that the compiler
    // joins with nothing in between, which is why a piece that breaks between words ends in a
    // space. Each text ends in "\n|", even one without words such as TownsmanLastBreath, so a new
    // row should end the same way. Unwritten rows have their words here as well.
    const char *text;
};

// A monster that fights after its last speech waits for that row's sound to end.
// clang-format off
constexpr Speech Speeches[] = {
    {ElderOnKing, Sfx::Storyteller01, Steady,
     "Vadidi melted down the great bell to cast a statue of himself. The first dusk it failed to ring, he heard "
     "something answer from under the floor. He never slept again, and death has not improved matters.\n|"},
    {KingQuest, Sfx::TavernOwner01, Steady,
     "You have been below, so you will have heard the knocking. That is King Vadidi. We buried him on the third "
     "level with his whole guard, and now he drills them every night, and each night they march a little nearer the "
     "stairs. Find the way into his tomb and break him so that he stays broken. I have guests who would like to "
     "sleep.\n|"},
    {InnkeeperOnKing, Sfx::TavernOwner02, Steady,
     "The third level, behind a door fit for a king. He dined here once, you know. Forty covers, and he never paid "
     "for one.\n|"},
    {KingReward, Sfx::TavernOwner03, Steady,
     "No knocking last night! I lay awake until dawn listening to it not happen. He was a vain man and a bad payer, "
     "but nobody deserves that long a reign. Thank you.\n|"},
    {HealerOnKing, Sfx::Healer01, Steady,
     "I laid the king out myself, and I assure you he was dead. Bones have no veins to cut. Take something heavy and "
     "blunt.\n|"},
    {BarmaidOnKing, Sfx::Barmaid01, Steady,
     "My brother carried a pike in the king's guard. If you meet a skeleton with a chipped front tooth, be quick "
     "about it. He hated waiting.\n|"},
    {SmithOnKing, Sfx::Smith01, Steady,
     "I told him bell bronze makes a poor statue. Now he raises his guard as fast as you fell them. Ignore the "
     "guard. Hit the crown.\n|"},
    {DrunkOnKing, Sfx::Drunk01, Steady,
     "Took my bell, he did. Thirty years I rang her. And for what? A statue! Didn't even get the nose right.\n|"},
    {WitchOnKing, Sfx::Witch01, Steady,
     "The crown is wearing the king, these days. It drinks from whatever he strikes. Do not stand there and feed "
     "it.\n|"},
    {BoyOnKing, Sfx::Boy01, Steady,
     "A dead king has no use for a crown, and I know a man who has. I'm only saying. You'll be passing that way.\n|"},
    {KingThreat, Sfx::SkeletonKingGreeting, Unwritten,
     "Who comes before Vadidi unannounced? Kneel, and be enlisted!\n|"},
    {ElderOnSign, Sfx::Storyteller02, Steady,
     "The little ones have never seen the sun, only heard that it rules the world above. Now they believe they have "
     "captured it. I would not count on their gratitude, whatever they promise you.\n|"},
    {SignQuest, Sfx::TavernOwner04, Steady,
     "You may have noticed that the Rising Sun has no sun. They came at night, a pack of squealing little devils, "
     "and left the till and the hams and took the signboard! My grandmother painted that. The tracks lead down to "
     "the fourth level of the cathedral. Bring it back to me and I will make it worth the stairs.\n|"},
    {SignReward, Sfx::TavernOwner05, Steady,
     "There she is! Tooth marks and all. Here, a travelling fool left this cap against his bill. It looks absurd, "
     "but he fell off my roof twice in it and walked away.\n|"},
    {HealerOnSign, Sfx::Healer02, Steady,
     "Zuder has not eaten properly since it went. I have nothing in my cupboard for the loss of a signboard. You are "
     "the only remedy I can prescribe.\n|"},
    {BarmaidOnSign, Sfx::Barmaid02, Steady,
     "I saw them carry it off, six to a side, all shielding their eyes. It's yellow paint! I nearly felt sorry for "
     "them.\n|"},
    {SmithOnSign, Sfx::Smith02, Brisk, "I made the bracket. You'll note the bracket is still there.\n|"},
    {DrunkOnSign, Sfx::Drunk02, Steady,
     "No sign, no tavern. I walked straight past it on Tuesday and ended up in the river. Sober! It isn't safe.\n|"},
    {WitchOnSign, Sfx::Witch02, Steady,
     "There is no power in that board but what the thieves believe of it. That can be a good deal. Give it to the "
     "man it belongs to.\n|"},
    {BoyOnSign, Sfx::Boy02, Brisk,
     "I offered to paint him a new one for two hundred. He wept. I took that as haggling.\n|"},
    {VevaduvezDemand, Sfx::Vevaduvez01, Steady,
     "Stop, tall one! Vevaduvez stole the sun, fair and proper. Then the fat ones stole it from Vevaduvez and shut "
     "it in a box! You go round, you kill fat ones, you bring sun here. Then Vevaduvez opens the way down.\n|"},
    {VevaduvezReminder, Sfx::Vevaduvez02, Brisk,
     "Where is sun? In the box, with the fat ones! No sun, no stairs. Go, go!\n|"},
    {VevaduvezBetrayal, Sfx::Vevaduvez03, Steady,
     "The sun! Mine! Now it is night up there for ever, and we need no tall ones. Brothers, come and eat!\n|"},
    {RodivurQuest, Sfx::Storyteller03, Steady,
     "Where did you find this? It is the Archbishop's staff, and look: the clapper of our bell is bound into its "
     "head. So it was Rodivur who put the statue into the king's mind, and Rodivur who led our people down to look "
     "for the noise. He has been waking Kavroth on purpose. Go back to the fifteenth level. A red gate will open "
     "there to his altar. Kill him.\n|"},
    {ElderOnRodivur, Sfx::Storyteller04, Steady,
     "I played draughts with that man for twenty years. He always gave up pieces gladly, and I thought it humility. "
     "Look for the red gate on the fifteenth level, and read what books you find beyond it.\n|"},
    {KavrothQuest, Sfx::Storyteller05, Steady,
     "Rodivur is dead, but he had finished his work. Kavroth is awake, and is only gathering the strength to climb. "
     "There is no bell to lull him now. The great star on the fifteenth level has opened: go down through it, throw "
     "the levers that bar his chamber, and do what the Devodazu dared not.\n|"},
    {InnkeeperOnRodivur, Sfx::TavernOwner06, Brisk, "He blessed my cellar. Oh, heavens. He asked how deep it went.\n|"},
    {InnkeeperSilentOnRodivur, Sfx::TavernOwner07, Brisk, "\n|"},
    {HealerSilentOnRodivur, Sfx::Healer03, Brisk, "\n|"},
    {HealerOnRodivur, Sfx::Healer04, Steady,
     "Sixty people followed his lantern down those stairs, and I stitched the four who came back. I have never "
     "wished harm on anyone. I find that I am able to.\n|"},
    {BarmaidOnRodivur, Sfx::Barmaid03, Steady,
     "He had lovely manners and cold hands. He will want to make a speech. Use the time to pick your ground.\n|"},
    {SmithOnRodivur, Sfx::Smith03, Steady,
     "He had me cut the clapper from the bell. A relic, he said. I did a neat job. Make yours neater.\n|"},
    {DrunkOnRodivur, Sfx::Drunk03, Steady,
     "Take the night off, Zuzudor, he says. One night! Bought me the first bottle himself. I'm still finishing it, "
     "in a way.\n|"},
    {WitchOnRodivur, Sfx::Witch03, Steady,
     "He keeps two ladies by him who were never born, and he will not stay where you strike. Step into his circles; "
     "they lead inward.\n|"},
    {BoyOnRodivur, Sfx::Boy03, Steady,
     "I held the door for him, the night they all went down. I was last in the line and first out of it. Most of "
     "me.\n|"},
    {RodivurGreeting, Sfx::RodivurGreeting, Unwritten,
     "Hush. Do you hear how quiet it is without the bell? He is awake, and you are just in time for breakfast.\n|"},
    {RodivurTaunt, Sfx::Rodivur02, Unwritten, "The congregation will now be silent.\n|"},
    {ElderOnWater, Sfx::Storyteller06, Steady,
     "Our spring runs through a cave beside the second level of the cathedral. The masons left a gap in the wall to "
     "reach it. Whatever has moved in must be cleared out to the last.\n|"},
    {InnkeeperOnWater, Sfx::TavernOwner08, Steady,
     "I cannot brew with it, I cannot cook with it, and it has taken the pattern off the plates.\n|"},
    {WaterQuest, Sfx::Healer05, Steady,
     "Please, do not drink from the well. It turned three days ago and I have eleven children on my floor. Something "
     "is fouling the spring. On the second level of the cathedral there is a dark passage that leads to it. Kill "
     "everything that you find there, and the water should clear itself.\n|"},
    {HealerOnWater, Sfx::Healer06, Steady,
     "The dark passage, on the second level. Leave none of them alive; a single one can spoil the whole spring. And "
     "hurry, please.\n|"},
    {WaterReward, Sfx::Healer07, Steady,
     "It runs clear! The children are sitting up and complaining, which is the best of signs. Take this ring. It was "
     "my teacher's, and it has kept me from a good many mistakes.\n|"},
    {BarmaidOnWater, Sfx::Barmaid04, Steady,
     "It comes up yellow and smells of goat. We're washing the mugs in ale, and the customers call it an "
     "improvement.\n|"},
    {SmithOnWater, Sfx::Smith04, Brisk, "Quenched a blade in it. Blade came out shorter.\n|"},
    {DrunkOnWater, Sfx::Drunk04, Brisk,
     "People are ill from drinking water? Well. I don't like to say I told you so.\n|"},
    {WitchOnWater, Sfx::Witch04, Steady,
     "Water forgives quickly. Take away what offends it and it will be sweet before you have climbed the stairs.\n|"},
    {BoyOnWater, Sfx::Boy04, Steady,
     "Rainwater, ten a cup. No, not to the sick ones, they get it free. Don't spread that about.\n|"},
    {ElderOnBoneChamber, Sfx::Storyteller07, Steady,
     "The Devodazu stored their dead and their best spell in one room, reasoning that each would guard the other. "
     "Its stair is on the sixth level. Try the levers that you find inside.\n|"},
    {InnkeeperOnBoneChamber, Sfx::TavernOwner09, Brisk,
     "A whole room of bones? And I am told that my back parlour is gloomy.\n|"},
    {HealerOnBoneChamber, Sfx::Healer08, Steady,
     "There are two hundred and six bones in a body and they say that chamber holds a thousand bodies. Stand in a "
     "doorway, so that they come one at a time.\n|"},
    {BarmaidOnBoneChamber, Sfx::Barmaid05, Steady,
     "We used to skip to a rhyme about it. Pull the left and pull the right, read the book and say goodnight. I "
     "never thought it was directions.\n|"},
    {SmithOnBoneChamber, Sfx::Smith05, Brisk, "Skeletons. Bring a mace. A sword just goes between the ribs.\n|"},
    {DrunkOnBoneChamber, Sfx::Drunk05, Steady,
     "All those old ringers, stacked like firewood. There's a shelf kept for me. Don't let anyone take it.\n|"},
    {WitchOnBoneChamber, Sfx::Witch05, Steady,
     "The book at the heart of it teaches how to call up a watcher with three heads. Read it where it lies; it will "
     "not be carried.\n|"},
    {BoyOnBoneChamber, Sfx::Boy05, Brisk, "Nobody stacks that many guards round an empty room. Check the corners.\n|"},
    {ElderOnButcher, Sfx::Storyteller08, Steady,
     "He was the monks' slaughterman, and a quiet one. When the cattle stopped coming he did not see why the work "
     "should. His room is on the second level. You will know it by the floor.\n|"},
    {InnkeeperOnButcher, Sfx::TavernOwner10, Steady,
     "I bought my sausages from him until the spring. I have thought about that a great deal.\n|"},
    {HealerOnButcher, Sfx::Healer09, Steady,
     "The wounds are all so tidy; that is what I cannot bear. He is faster than he looks. Fill your belt with "
     "potions before you open his door.\n|"},
    {BarmaidOnButcher, Sfx::Barmaid06, Steady,
     "He never could work a latch with those hands. If it goes badly, put a door between you and think again.\n|"},
    {SmithOnButcher, Sfx::Smith06, Steady,
     "I ground that cleaver every month for nine years. It's a good one. Don't try to trade blows with it.\n|"},
    {DrunkOnButcher, Sfx::Drunk06, Steady,
     "He looked at me once, up and down, and said: stringy. Nicest thing that ever happened to me.\n|"},
    {WitchOnButcher, Sfx::Witch06, Steady,
     "There is no man left in him, only the habit. Fire will stop it, or arrows from behind iron bars.\n|"},
    {BoyOnButcher, Sfx::Boy06, Steady,
     "Where did you think the leg went? If you see it, I don't want it back. Just make him sorry.\n|"},
    {ButcherQuest, Sfx::WoundedTownsman, Steady,
     "Wait... don't go in yet. We went down after the others, twelve of us. On the second level there is a room, and "
     "the Butcher was in it, with his apron on. He weighed us. He had me on the hook when the rope broke. Kill him, "
     "stranger. Nobody else should be weighed.\n|"},
    {TownsmanLastBreath, Sfx::DyingTownsman, Brisk, "\n|"},
    {ElderOnBlind, Sfx::Storyteller09, Steady,
     "Some of the Devodazu put out their eyes, the better to listen for the sleeper. Their halls are on the seventh "
     "level, and open to whoever reads their book. What lives there now cannot be seen until it is close.\n|"},
    {InnkeeperOnBlind, Sfx::TavernOwner11, Brisk,
     "Things that you cannot see, helping themselves? I have had lodgers like that.\n|"},
    {HealerOnBlind, Sfx::Healer10, Steady,
     "They creep away to mend when they are hurt, and come back whole. It goes against my calling, but finish each "
     "one that you start.\n|"},
    {BarmaidOnBlind, Sfx::Barmaid07, Brisk,
     "Put your back to a wall and swing when your neck prickles. It works on market days.\n|"},
    {SmithOnBlind, Sfx::Smith07, Brisk, "Can't see it, can still hit it. Swing wide.\n|"},
    {DrunkOnBlind, Sfx::Drunk07, Brisk,
     "Things that aren't there, and then they are? Oh, those. You get used to them.\n|"},
    {WitchOnBlind, Sfx::Witch07, Steady,
     "They put all the sight that they gave up into one amulet. It has been staring at a wall for three hundred "
     "years, and would like a change.\n|"},
    {BoyOnBlind, Sfx::Boy07, Brisk, "I sold a man an invisible dagger once. If he's down there, you don't know me.\n|"},
    {ElderOnRozivurer, Sfx::Storyteller10, Steady,
     "Rozivurer was captain of the gate. When the screaming began below he barred it, with half the town on the "
     "wrong side. It may have saved the rest of us. He went down alone the next day. If he asks for something, get "
     "it.\n|"},
    {InnkeeperOnRozivurer, Sfx::TavernOwner12, Steady,
     "The captain? Still on his feet? His tankard is on its hook. I have not let anyone use it.\n|"},
    {HealerOnRozivurer, Sfx::Healer11, Steady,
     "A golden elixir that lets the deathless die. I would call that medicine. Search the level below him.\n|"},
    {BarmaidOnRozivurer, Sfx::Barmaid08, Steady,
     "My mother was behind that gate. Tell him... tell him I would have barred it too. It isn't true, but tell "
     "him.\n|"},
    {SmithOnRozivurer, Sfx::Smith08, Brisk,
     "I made his helm. Best thing I ever did. If he offers it, he means it. Take it.\n|"},
    {DrunkOnRozivurer, Sfx::Drunk08, Brisk, "He shut a door and I missed a bell. We should start a guild.\n|"},
    {WitchOnRozivurer, Sfx::Witch08, Steady,
     "No demon laid that curse. He swore to stand until he was relieved, and he was heard. Go and relieve him.\n|"},
    {BoyOnRozivurer, Sfx::Boy08, Steady,
     "He lifted the bar a hand's width to pull me under. Against his own order. No charge for that story.\n|"},
    {RozivurerPlea, Sfx::Rozivurer01, Steady,
     "Stand easy; I do not fight the living. I am Rozivurer, who barred the gate. I swore to keep watch until "
     "relieved, and now I cannot die, and every day I am a little more like the things I watch. On the level below "
     "there is a Golden Elixir that undoes any oath. Bring it to me, soldier. That is a request.\n|"},
    {RozivurerReminder, Sfx::Rozivurer02, Steady,
     "Nothing yet? One level down, a flask of gold. I can hold a while longer. I have had the practice.\n|"},
    {RozivurerThanks, Sfx::Rozivurer03, Steady,
     "That is it. It tastes of apples. Take my helm; it has never let anything through. You have the watch.\n|"},
    {ElderOnAnvil, Sfx::Storyteller11, Steady,
     "The great bell's fittings were forged on that anvil, and it remembers every blow. The demons have set it on an "
     "island in the fire, on the tenth level, and they guard it in numbers.\n|"},
    {InnkeeperOnAnvil, Sfx::TavernOwner13, Brisk, "An anvil that is louder than the one he has? Must you?\n|"},
    {HealerOnAnvil, Sfx::Healer12, Brisk, "Lift with your knees, and clear plenty of room in your pack first.\n|"},
    {BarmaidOnAnvil, Sfx::Barmaid09, Steady,
     "He talks about that anvil the way other men talk about a girl they once saw at a fair.\n|"},
    {AnvilQuest, Sfx::Smith09, Steady,
     "You've reached the caves. Good. On the tenth level there's a spit of rock with fire all round, and on it the "
     "Anvil of Fury. It hits back: every blow you give it goes into the steel twice. Fetch it here and I'll make you "
     "the best sword of my life.\n|"},
    {SmithOnAnvil, Sfx::Smith10, Brisk, "Tenth level. Fire all round. Anvil-shaped. Off you go.\n|"},
    {AnvilReward, Sfx::Smith11, Steady,
     "Hear that note? Stand back. There. Forty years I've had that sword in my arms with nothing to let it out on. "
     "It has my name. Don't lose it.\n|"},
    {DrunkOnAnvil, Sfx::Drunk09, Brisk, "I've got an Anvil of Fury. Every morning, just behind the eyes.\n|"},
    {WitchOnAnvil, Sfx::Witch09, Steady,
     "Anger is only heat with nowhere to go. The smith will give it somewhere. It is safer with him than where it "
     "is.\n|"},
    {BoyOnAnvil, Sfx::Boy09, Steady,
     "You're going to carry an anvil up ten levels for a sword? I have swords. They're right here.\n|"},
    {ElderOnValor, Sfx::Storyteller12, Steady,
     "Zuzezid held the catacombs alone for three days while the bell was hung. His mail lies on the fifth level, "
     "behind doors that open only to three blood stones, set one by one in the pedestal.\n|"},
    {InnkeeperOnValor, Sfx::TavernOwner14, Brisk, "Zuzezid slept here. Well, on this spot. It was a field.\n|"},
    {HealerOnValor, Sfx::Healer13, Steady,
     "They say that he took ninety wounds and died of old age. I should dearly like to see that armor.\n|"},
    {BarmaidOnValor, Sfx::Barmaid10, Steady,
     "Every boy in town has played at being Zuzezid. I always had to be the demons. I usually won.\n|"},
    {SmithOnValor, Sfx::Smith12, Steady,
     "Every ring riveted, and no two rivets alike. If you find it, wear it. It wasn't made for a shelf.\n|"},
    {DrunkOnValor, Sfx::Drunk10, Steady,
     "Three stones in the basin, one, two... and the other one. See? I could have been a hero.\n|"},
    {WitchOnValor, Sfx::Witch10, Steady,
     "Each stone is a day of his life that he left there. Give them back, and he will have no more need of the "
     "coat.\n|"},
    {BoyOnValor, Sfx::Boy10, Steady,
     "Hero's armor, one careful owner? It'll be guarded by something with horns. They always are.\n|"},
    {ElderOnWarlord, Sfx::Storyteller13, Steady,
     "The Warlord of Blood has fought for every side in every war below, and has never asked what one was about. He "
     "keeps his armory on the thirteenth level. The Steel Tome is his challenge; to read it is to accept.\n|"},
    {InnkeeperOnWarlord, Sfx::TavernOwner15, Brisk, "Of Blood? Is that a place, or just what he likes?\n|"},
    {HealerOnWarlord, Sfx::Healer14, Brisk,
     "I have never treated a wound of his making. Please think about why that is.\n|"},
    {BarmaidOnWarlord, Sfx::Barmaid11, Brisk,
     "The ones with the grand titles always bring friends. Deal with the friends first.\n|"},
    {SmithOnWarlord, Sfx::Smith13, Steady,
     "He keeps the arms of everyone he's beaten. Good stuff, well oiled. Look over the racks after.\n|"},
    {DrunkOnWarlord, Sfx::Drunk11, Brisk,
     "I'm the Warlord of Plum Brandy. Tell him I'll meet him anywhere. Not today.\n|"},
    {WitchOnWarlord, Sfx::Witch11, Steady,
     "He is armor all the way through. Spells will slide off him like rain, so bring something with an edge as "
     "well.\n|"},
    {BoyOnWarlord, Sfx::Boy11, Steady,
     "I've got you at five to one against. Nothing personal. I've put a little on you myself.\n|"},
    {WarlordChallenge, Sfx::WarlordGreeting, Unwritten,
     "You read my terms and still you came. Good. There is an empty rack here, just your size.\n|"},
    {ElderOnRock, Sfx::Storyteller14, Steady,
     "It fell in my grandfather's time, and the monks took it below because it hummed during prayers. It should "
     "still be on its stand on the fifth level.\n|"},
    {InnkeeperOnRock, Sfx::TavernOwner16, Brisk,
     "It came down through the old stable. We still call that the skylight.\n|"},
    {HealerOnRock, Sfx::Healer15, Steady,
     "It glows, it hums, and it is warm to the touch. I would not keep it in a trouser pocket.\n|"},
    {BarmaidOnRock, Sfx::Barmaid12, Brisk, "A piece of a star, and they put it in a cellar. That's monks for you.\n|"},
    {RockQuest, Sfx::Smith14, Steady,
     "Going into the catacombs? Then do something for me. On the fifth level there's a rock on a stand. Blue, hums a "
     "bit. It fell out of the sky, and there's metal in it that never saw a mine. Bring it up and I'll make you "
     "something from it.\n|"},
    {SmithOnRock, Sfx::Smith15, Brisk, "Fifth level, on a stand. It's the only rock down there that's singing.\n|"},
    {RockReward, Sfx::Smith16, Steady,
     "That's the one. All that weight, and a thimble of metal in it. Enough for a ring. Here. It keeps trying to "
     "point at the sky, but you'll get used to that.\n|"},
    {DrunkOnRock, Sfx::Drunk12, Brisk, "It hums in B flat. Same as my bell. I used to go down and sit with it.\n|"},
    {WitchOnRock, Sfx::Witch12, Steady,
     "It is a long way from home and has not stopped calling. Made into something small, it might settle.\n|"},
    {BoyOnRock, Sfx::Boy12, Brisk, "I've sold that rock four times. Be a friend and don't wave the real one about.\n|"},
    {ElderOnMushroom, Sfx::Storyteller15, Steady,
     "Zided's craft is not in my books, and she takes care to keep it so. But the caves of the ninth level are damp "
     "enough to grow anything.\n|"},
    {InnkeeperOnMushroom, Sfx::TavernOwner17, Brisk,
     "If it is black and the size of a stool, it is not coming into my kitchen.\n|"},
    {HealerOnMushroom, Sfx::Healer16, Steady,
     "Zided wants my elixir? Then I need a demon's brain, I am afraid, and a fresh one. The next creature that you "
     "kill will do. Bring it straight here.\n|"},
    {BrainReceived, Sfx::Healer17, Steady,
     "Oh, that is a fine one. Hardly used. One moment... there. Take this elixir to Zided, and do not taste it until "
     "she has seen it.\n|"},
    {BarmaidOnMushroom, Sfx::Barmaid13, Steady,
     "She asked me to keep an eye out for one. I said that we have something like it behind the barrels, but it's "
     "the wrong black.\n|"},
    {SmithOnMushroom, Sfx::Smith17, Brisk, "I don't do vegetables.\n|"},
    {DrunkOnMushroom, Sfx::Drunk13, Brisk, "Ate a black mushroom once. Spent a week as a gate. Quite restful.\n|"},
    {MushroomQuest, Sfx::Witch13, Steady,
     "You have brought me a book that is still growing. See, here, under the mould: a draught that makes one more of "
     "everything one is. It begins with a black mushroom. Search the patch in the caves on the ninth level, where "
     "you found this, and bring me the largest.\n|"},
    {WitchOnMushroom, Sfx::Witch14, Steady,
     "The ninth level. A patch of them, and one as big as your head. Without it I have only a damp book.\n|"},
    {MushroomReceived, Sfx::Witch15, Steady,
     "Yes. Feel how cold it is. Now I need a spectral elixir to steep it in, and only Doroz can make that. He will "
     "want a demon's brain for it. Kill something, and take him what it thought with.\n|"},
    {WitchOnBrain, Sfx::Witch16, Brisk, "Not to me, child. It is dripping on my floor. Take it to Doroz.\n|"},
    {MushroomReward, Sfx::Witch17, Steady,
     "Hold it still. A shaving of the mushroom, so. And now I find that I do not care to be any more than I am. You "
     "have further to go. Drink it yourself.\n|"},
    {BoyOnMushroom, Sfx::Boy13, Brisk, "The witch pays in riddles, you know. Try spending one.\n|"},
    {ElderOnStarMap, Sfx::Storyteller16, Steady,
     "This chart shows the sky as it stood on the night that Kavroth was bound. When the stars stand so again, the "
     "binding will have run its term.\n|"},
    {ElderOnStarsAligning, Sfx::Storyteller17, Steady,
     "I have been comparing the chart with the sky. Only two stars are still out of place. I would not linger over "
     "your shopping.\n|"},
    {ElderOnStarsAligned, Sfx::Storyteller18, Steady,
     "The chart and the sky are the same tonight. Whatever strength he was waiting for, he has it.\n|"},
    {InnkeeperOnStarMap, Sfx::TavernOwner18, Brisk, "A map with no roads on it. No wonder we get no travellers.\n|"},
    {HealerOnStarMap, Sfx::Healer18, Brisk, "I have seen that pattern before, in a rash. It did not end well.\n|"},
    {BarmaidOnStarMap, Sfx::Barmaid14, Steady,
     "That's the Ladle, and that's the Goose. But that red one wasn't there when I was small.\n|"},
    {SmithOnStarMap, Sfx::Smith18, Brisk, "Nice engraving. Ask Vizo what it's for.\n|"},
    {DrunkOnStarMap, Sfx::Drunk14, Brisk, "They're moving! Oh, they're meant to? That's a relief.\n|"},
    {WitchOnStarMap, Sfx::Witch18, Brisk, "The stars cause nothing. They are only the clock. But it is late.\n|"},
    {BoyOnStarMap, Sfx::Boy14, Brisk,
     "If it says when the world ends, tell me first. I'd like to borrow some money.\n|"},
    {RuvizevPlea, Sfx::Ruvizev01, Steady,
     "No hit! No hit! Ruvizev is the small one, everybody hits Ruvizev. You go away a little, come back, and Ruvizev "
     "has a present for you.\n|"},
    {RuvizevGift, Sfx::Ruvizev02, Brisk,
     "See? Present! Only a bit chewed. Go away again and Ruvizev makes a better one.\n|"},
    {RuvizevPromise, Sfx::Ruvizev03, Steady,
     "Not ready! It is a very good one. Heavy. Ruvizev has been practising with it. Come back once more.\n|"},
    {RuvizevAttack, Sfx::Ruvizev04, Steady,
     "Finished! It is the best thing Ruvizev ever had. Ruvizev does not feel so small now. Hold still.\n|"},
    {VozoGreeting, Sfx::Vozo01, Steady,
     "Quietly! I have been on this sentence for eleven years and I nearly had it. Here, take this one, I have "
     "finished with it. Now go, and touch nothing on my shelves.\n|"},
    {VozoAttack, Sfx::Vozo02, Brisk, "You made me lose my place! Eleven years! I shall use you as a bookmark!\n|"},
    {ElderGreeting, Sfx::Storyteller19, Unwritten, "Ah, still alive. What have you brought me?\n|"},
    {ElderGossip1, Sfx::Storyteller20, Steady,
     "For three hundred years this town had one duty, which was to ring a bell at dusk. We came to think that it was "
     "for telling the time.\n|"},
    {ElderGossip2, Sfx::Storyteller21, Steady,
     "Four levels of cathedral, four of catacombs, four of caves. The records then say: and so on. I have never "
     "liked that.\n|"},
    {ElderGossip3, Sfx::Storyteller22, Steady,
     "An enchanted thing keeps its virtue to itself until it is known by name. Bring me what you find. It may also "
     "be cursed, and you will want to hear that from me.\n|"},
    {ElderGossip4, Sfx::Storyteller23, Steady,
     "The shrines below each give something and most take something. The monks wrote down which was which, and then "
     "ate the list in a hard winter.\n|"},
    {ElderGossip5, Sfx::Storyteller24, Steady,
     "As you go deeper you will find other ways up: a tomb, a cleft, a crack in the ground. Once you have opened "
     "them they will spare you many stairs.\n|"},
    {ElderGossip6, Sfx::Storyteller25, Steady,
     "Read any spell book twice and you will know the spell better. Regrettably, it has to be a different copy.\n|"},
    {ElderGossip7, Sfx::Storyteller26, Steady,
     "Zided and I have disagreed about everything for thirty years. I should be lost without her.\n|"},
    {ElderGossip8, Sfx::Storyteller27, Steady,
     "Some of the creatures below have earned names. You will know them by their colour and their company. They "
     "carry the best of what has been taken.\n|"},
    {ElderGossip9, Sfx::Storyteller28, Brisk, "Be patient with Zuzudor. He missed one evening's work in his life.\n|"},
    {InnkeeperGreeting, Sfx::TavernOwner19, Unwritten,
     "Come in, come in! Mind the step, it is the only one we have.\n|"},
    {InnkeeperGossip1, Sfx::TavernOwner20, Brisk,
     "Twelve rooms, and one guest, and he is a coat that somebody left.\n|"},
    {InnkeeperGossip2, Sfx::TavernOwner21, Steady,
     "Leave anything you like on the ground here. Nobody steals in Duskhollow. There is nowhere to sell it but to "
     "each other.\n|"},
    {InnkeeperGossip3, Sfx::TavernOwner22, Steady,
     "Doroz will patch you up for nothing. I have spoken to him about it. It makes the rest of us look grasping.\n|"},
    {InnkeeperGossip4, Sfx::TavernOwner23, Steady,
     "I pay Vevadar to serve and she tells me how to run the place. The worst of it is that takings are up.\n|"},
    {InnkeeperGossip5, Sfx::TavernOwner24, Steady,
     "A guest once told me never to go below without a scroll of town portal. He left his on the nightstand. I still "
     "have his boots.\n|"},
    {InnkeeperGossip6, Sfx::TavernOwner25, Brisk, "Do not let the cows trouble you. And do not trouble the cows.\n|"},
    {InnkeeperGossip7, Sfx::TavernOwner26, Brisk,
     "Zuzudor's slate has gone on to a second wall. I have not the heart to add it up.\n|"},
    {InnkeeperGossip8, Sfx::TavernOwner27, Brisk,
     "We would leave, but who would buy? Charming inn, handy for the abyss.\n|"},
    {HealerGreeting, Sfx::Healer19, Unwritten, "Sit down, sit down. Where does it hurt?\n|"},
    {HealerGossip1, Sfx::Healer20, Steady,
     "Keep your potions in your belt, not at the bottom of your pack. I have found so many people with one hand in "
     "their pack.\n|"},
    {HealerGossip2, Sfx::Healer21, Steady,
     "Wounds do not close by themselves down there. Something in the air. Do not wait for it; come up and see me.\n|"},
    {HealerGossip3, Sfx::Healer22, Brisk, "Running away is a recognised treatment, and I recommend it often.\n|"},
    {HealerGossip4, Sfx::Healer23, Steady,
     "I did what I could for Duro's leg. He asked whether he could keep the bandages, and sold them back to me.\n|"},
    {HealerGossip5, Sfx::Healer24, Steady,
     "A hardy constitution is worth more than any armor. Give some thought to your vitality as you grow.\n|"},
    {HealerGossip6, Sfx::Healer25, Steady,
     "When you have been deep enough I may have elixirs for you. They are dear, but what they give is yours for "
     "good.\n|"},
    {HealerGossip7, Sfx::Healer26, Steady,
     "Zided sees to the mind's strength and I to the body's. If it is mana you lack, cross the river.\n|"},
    {HealerGossip8, Sfx::Healer27, Steady,
     "Fire, lightning and plain sorcery each burn in their own way. Wear something against all three before you "
     "reach the caves.\n|"},
    {HealerGossip9, Sfx::Healer28, Brisk, "Vudiroze brings me firewood every week and says that it was in his way.\n|"},
    {BarmaidGreeting, Sfx::Barmaid15, Unwritten, "Well, look what the crypt coughed up. What can I do for you?\n|"},
    {BarmaidGossip1, Sfx::Barmaid16, Steady,
     "I'm saving for a cart. When I have the cart I'll save for a horse. Then you won't see me for dust.\n|"},
    {BarmaidGossip2, Sfx::Barmaid17, Steady,
     "Zuder counts the spoons every night. Last week there was one too many, and he didn't sleep at all.\n|"},
    {BarmaidGossip3, Sfx::Barmaid18, Steady,
     "If a crowd comes at you, back into a doorway. Only one can reach you there. I learned that at closing time.\n|"},
    {BarmaidGossip4, Sfx::Barmaid19, Steady,
     "Those little devils scatter when you drop one of them. They do come back, though, like anyone who owes you "
     "nothing.\n|"},
    {BarmaidGossip5, Sfx::Barmaid20, Steady,
     "I take Zided her bread on Fridays. She always has the right coins out, even when the price has gone up.\n|"},
    {BarmaidGossip6, Sfx::Barmaid21, Brisk, "Kick the barrels, by all means. But some of them kick back.\n|"},
    {BarmaidGossip7, Sfx::Barmaid22, Brisk,
     "Everyone still stops talking at dusk, just for as long as the bell used to take.\n|"},
    {BarmaidGossip8, Sfx::Barmaid23, Steady,
     "You're the ninth hero this year. But you're the first who wiped their feet, so I have hopes.\n|"},
    {SmithGreeting, Sfx::Smith19, Unwritten, "Buying, selling or broken?\n|"},
    {SmithGossip1, Sfx::Smith20, Brisk, "Bring it in before it breaks. I can mend worn. I can't mend gone.\n|"},
    {SmithGossip2, Sfx::Smith21, Brisk, "Blunt for bones, sharp for flesh. That's the whole of the art.\n|"},
    {SmithGossip3, Sfx::Smith22, Brisk, "An axe takes both hands. So does dying. Think about a shield.\n|"},
    {SmithGossip4, Sfx::Smith23, Brisk,
     "You can patch your own gear in the field. It'll be a bit less gear every time.\n|"},
    {SmithGossip5, Sfx::Smith24, Brisk, "Can't lift it, can't use it. Get stronger. It'll keep.\n|"},
    {SmithGossip6, Sfx::Smith25, Brisk, "The good stock's under the counter. It gets better as you do.\n|"},
    {SmithGossip7, Sfx::Smith26, Brisk,
     "Have Vizo look at a thing before you sell it. I pay for what I know it is.\n|"},
    {SmithGossip8, Sfx::Smith27, Brisk, "No, I don't buy staves. That's carpentry. See the witch.\n|"},
    {SmithGossip9, Sfx::Smith28, Brisk, "Bows are fine until something arrives. Keep walking backwards.\n|"},
    {SmithGossip10, Sfx::Smith29, Brisk, "I made the boy's leg. Ash, iron shod. He's had three offers for it.\n|"},
    {SmithGossip11, Sfx::Smith30, Brisk,
     "I broke up that bell. King's orders. It took nine days and it rang the whole time.\n|"},
    {DrunkGreeting, Sfx::Drunk15, Unwritten, "Is it dusk? Don't tell me if it's dusk.\n|"},
    {DrunkGossip1, Sfx::Drunk16, Steady,
     "Nine strokes, then wait, then nine. That's all it was. A child could do it. A child would have turned up.\n|"},
    {DrunkGossip2, Sfx::Drunk17, Brisk, "I'm not drinking to forget. I'm drinking to remember it differently.\n|"},
    {DrunkGossip3, Sfx::Drunk18, Brisk, "She was called Old Patience. The bell. Who did you think?\n|"},
    {DrunkGossip4, Sfx::Drunk19, Brisk, "Those cows know something. Look at them. Chewing.\n|"},
    {DrunkGossip5, Sfx::Drunk20, Brisk, "Never drink from a fountain you haven't been introduced to.\n|"},
    {DrunkGossip6, Sfx::Drunk21, Brisk,
     "You could feel him through the rope, you know. Turning over. Like a big fish.\n|"},
    {DrunkGossip7, Sfx::Drunk22, Brisk, "Vevadar waters my ale. She thinks I don't know. She's a good girl.\n|"},
    {DrunkGossip8, Sfx::Drunk23, Brisk,
     "I had a plan to kill the lot of them. Wrote it on my hand. Then it rained.\n|"},
    {DrunkGossip9, Sfx::Drunk24, Brisk, "If a chest looks pleased to see you, stand to one side.\n|"},
    {DrunkGossip10, Sfx::Drunk25, Brisk,
     "I tried it with a saucepan, the second night. Nine and nine. Something laughed.\n|"},
    {DrunkGossip11, Sfx::Drunk26, Steady,
     "When it's over, get them to cast a small one. I'd be there every day. I'd be early.\n|"},
    {WitchGreeting, Sfx::Witch19, Unwritten, "I put the kettle on when you crossed the bridge.\n|"},
    {WitchGossip1, Sfx::Witch20, Steady,
     "A scroll is a spell that someone else has understood for you. It works once, like most favours.\n|"},
    {WitchGossip2, Sfx::Witch21, Steady,
     "Bring me your staff when it runs dry. You could fill it yourself, perhaps, but you would crack it a little "
     "each time.\n|"},
    {WitchGossip3, Sfx::Witch22, Steady,
     "Some things below were born in fire and some in storm. If a spell does nothing, do not say it louder. Try "
     "another.\n|"},
    {WitchGossip4, Sfx::Witch23, Steady,
     "I live across the water because the town likes it so, and because they cannot be heard from here.\n|"},
    {WitchGossip5, Sfx::Witch24, Steady,
     "Each book of a spell is harder than the last. It is the same book. You have only begun to see what it says.\n|"},
    {WitchGossip6, Sfx::Witch25, Steady,
     "A shield of mana lets the mind bleed for the body. Be sure that you have more of the one than of the other.\n|"},
    {WitchGossip7, Sfx::Witch26, Steady,
     "Holy light troubles only the dead, and one other. Remember that at the very bottom.\n|"},
    {WitchGossip8, Sfx::Witch27, Steady,
     "Vizo believes that a thing is safe once it is written down. It is a sweet belief and I try not to disturb "
     "it.\n|"},
    {WitchGossip9, Sfx::Witch28, Brisk, "A wall of fire does not know who built it.\n|"},
    {WitchGossip10, Sfx::Witch29, Steady,
     "I told the king what would come of it. He asked whether I could put it more positively.\n|"},
    {WitchGossip11, Sfx::Witch30, Steady,
     "I have looked to see whether you come back. I will not tell you, but I have ordered more stock.\n|"},
    {BoyGreeting, Sfx::Boy15, Unwritten, "Psst. You look like someone with more gold than time.\n|"},
    {BoyGossip1, Sfx::Boy16, Brisk, "Fifty to look is perfectly fair. Looking wears things out.\n|"},
    {BoyGossip2, Sfx::Boy17, Brisk, "Where do I get it all? People drop things. Often all at once.\n|"},
    {BoyGossip3, Sfx::Boy18, Brisk, "One item at a time, that's my rule. I can't run with two.\n|"},
    {BoyGossip4, Sfx::Boy19, Brisk, "Don't fancy it? Go and grow a bit. I'll have something else by then.\n|"},
    {BoyGossip5, Sfx::Boy20, Brisk, "No refunds, no receipts, and if anyone recognises it, you found it.\n|"},
    {BoyGossip6, Sfx::Boy21, Steady,
     "Five thousand to a heap, and every heap takes room. Being rich is mostly a packing problem.\n|"},
    {BoyGossip7, Sfx::Boy22, Brisk, "Doroz thinks that I need looking after. I let him. It's good for him.\n|"},
    {BoyGossip8, Sfx::Boy23, Brisk, "Look in the coffins. The ones who mind will let you know.\n|"},
    {BoyGossip9, Sfx::Boy24, Steady,
     "Rings and amulets never wear out. That's why I like them. That, and they fit in the leg.\n|"},
    {BoyGossip10, Sfx::Boy25, Steady,
     "I stand out here because you can't hear the cathedral from here. For business reasons.\n|"},
    {WarriorBoneBook, Sfx::Warrior01, Slow,
     "It says: here the keepers are kept. Beyond the wall that now stands open a stair climbs to the Chamber of "
     "Bone, and whoever passes all our dead may learn what we knew. A thousand of them, and one of me. I had better "
     "start.\n|"},
    {WarriorBloodBook, Sfx::Warrior10, Slow,
     "It says: three days Zuzezid stood, and each day turned to a stone of blood. Lay the three in the pedestal and "
     "take up his Valor. A soldier's grave, then. I will wear it as he would have wished.\n|"},
    {WarriorBlindBook, Sfx::Warrior11, Slow,
     "It says: we gave up our eyes to hear him better, and what we heard came to live with us. The Halls of the "
     "Blind are open; our sight lies within. If it breathes, I can find it.\n|"},
    {WarriorSteelTome, Sfx::Warrior12, Slow,
     "It says: I, the Warlord of Blood, will meet any who opens this book, in my armory, at once, to the death. That "
     "is the first plain speaking I have met down here.\n|"},
    {SorcererBoneBook, Sfx::Sorcerer01, Slow,
     "It says: here the keepers are kept. Beyond the wall that now stands open a stair climbs to the Chamber of "
     "Bone, and whoever passes all our dead may learn what we knew. A lost spell, and only an army in the way.\n|"},
    {SorcererBloodBook, Sfx::Sorcerer10, Slow,
     "It says: three days Zuzezid stood, and each day turned to a stone of blood. Lay the three in the pedestal and "
     "take up his Valor. A lock of three parts. Crude, but it has lasted.\n|"},
    {SorcererBlindBook, Sfx::Sorcerer11, Slow,
     "It says: we gave up our eyes to hear him better, and what we heard came to live with us. The Halls of the "
     "Blind are open; our sight lies within. Fire does not need to see.\n|"},
    {SorcererSteelTome, Sfx::Sorcerer12, Slow,
     "It says: I, the Warlord of Blood, will meet any who opens this book, in my armory, at once, to the death. A "
     "contract that binds the reader. I should have seen that coming.\n|"},
    {RogueBoneBook, Sfx::Rogue01, Slow,
     "It says: here the keepers are kept. Beyond the wall that now stands open a stair climbs to the Chamber of "
     "Bone, and whoever passes all our dead may learn what we knew. I hope I brought enough arrows.\n|"},
    {RogueBloodBook, Sfx::Rogue10, Slow,
     "It says: three days Zuzezid stood, and each day turned to a stone of blood. Lay the three in the pedestal and "
     "take up his Valor. Three stones, three doors, and something behind each, no doubt.\n|"},
    {RogueBlindBook, Sfx::Rogue11, Slow,
     "It says: we gave up our eyes to hear him better, and what we heard came to live with us. The Halls of the "
     "Blind are open; our sight lies within. Then I shall watch the dust for footprints.\n|"},
    {RogueSteelTome, Sfx::Rogue12, Slow,
     "It says: I, the Warlord of Blood, will meet any who opens this book, in my armory, at once, to the death. He "
     "does not say from what distance.\n|"},
    {CowLow, Sfx::Cow1, Unwritten, "Moo.\n|"},
    {CowBellow, Sfx::Cow2, Unwritten, "Mooo!\n|"},
    {LoreGreatConflict, Sfx::Narrator01, Slow,
     "Before there was anyone to take sides, Noise and Silence divided the world. Silence took the deep places and "
     "Noise the high. But Silence is hungry, for every sound must end in it, and it grew three mouths so as not to "
     "have to wait. The least patient of these was called Kavroth.\n|"},
    {LoreWagesOfSin, Sfx::Narrator02, Slow,
     "The kings of the plain learned that the mouths could be fed, and would pay for it. Each sold the deep a "
     "neighbour's city and was given the means to take the next. It was a sound trade for ninety years. The last "
     "king had no neighbours, and heard the knocking under his own floor.\n|"},
    {LoreTaleOfTheDevodazu, Sfx::Narrator03, Slow,
     "The Devodazu were bell founders, and no warriors. They noticed that the thing which ate every sound must stop "
     "to swallow. So they cast a note too long to be swallowed in less than a day, hung it over his pit, and engaged "
     "a man to strike it every evening. They wrote that this would do until someone thought of something better.\n|"},
    {LoreDarkExile, Sfx::Narrator04, Slow,
     "The lesser devils did not love the Three, who ate their shrieks as readily as ours. They dug for an age "
     "beneath the thrones and then all shouted at once. The floor gave way upward, as it does there, and the Three "
     "were spilled into the roots of our hills.\n|"},
    {LoreSinWar, Sfx::Narrator05, Slow,
     "Stranded among mortals, the Three found that they need not hunt. A word left unsaid at the right time would "
     "do: a warning not given, a pardon not spoken. Whole nations went down in that war without hearing that it had "
     "been declared.\n|"},
    {LoreBindingOfTheThree, Sfx::Narrator06, Slow,
     "The eldest was bound beneath a waterfall, and the second under a market that never closes. For Kavroth no "
     "noise in nature would serve, and he was put beneath a bell. The river may run dry and the market may fail, "
     "said the binders, but surely people can be trusted to pull a rope.\n|"},
    {LoreRealmsBeyond, Sfx::Narrator07, Slow,
     "Dig far enough and you do not come to the other side of the world. The stone grows warm, then soft, then "
     "attentive. The miners of this parish held that the thirteenth gallery is not under the twelfth at all, but "
     "only joined to it, as a hook is joined to a fish.\n|"},
    {LoreTaleOfTheThree, Sfx::Narrator08, Slow,
     "One mouth eats what has been said, and we call it forgetting. One eats what might be said, and we call it "
     "fear. The third eats the speaker. The first two are with us daily and we have learned to live on what they "
     "leave. Do not wake the third.\n|"},
    {LoreBlackKing, Sfx::Narrator09, Slow,
     "In the last days, it is written, a king will wish to be remembered. A priest will tell him that bronze lasts "
     "longest, and where a great deal of it hangs idle. He will have his wish. He will stand in the dark with his "
     "crown on, and no one who meets him will ever forget it.\n|"},
    {InnkeeperWelcome, Sfx::TavernOwner28, Steady,
     "A traveller! On purpose? Welcome to Duskhollow. You had better know that ever since our bell came down, things "
     "have been coming up out of the cathedral, and those who go in to see about it stay there. If you mean to try, "
     "it stands in the graveyard at the top of the town. Vudiroze sells arms, Doroz heals for nothing, and Vizo in "
     "the square can tell you what you have found. I am Zuder. I worry.\n|"},
};
// clang-format on

static_assert(std::ssize(Speeches) == ToInt(Count));

// Builds the lookup table by walking the rows once and storing each under its own id, so a later
// lookup is a plain index instead of a search through Speeches. It is constexpr so that
// speechTable can be computed during the build. Whatever is added to it must therefore be allowed
// in a constant expression. It relies on the count check above for having as many rows as there
// are ids, and does not itself look for an id that is repeated or left out.
constexpr EnumArray<SpeechId, SpeechEntry> IndexSpeeches()
{
    // The braces give each entry a defined value before the rows are stored. Without them an id
    // that no row fills could be left indeterminate, and a constant expression may not read or
    // hand on such a value.
    EnumArray<SpeechId, SpeechEntry> table = {};
    // Converts a row to the entry's layout: text, whether it is written, speed, sound. An
    // Unwritten row gets Steady as its speed, so that the entry holds a valid index and not 0,
    // even though the flag says the text is not shown. For example, {SmithGreeting, Sfx::Smith19,
    // Unwritten, ...} becomes {text, false, 5, Sfx::Smith19}, and {WarriorBoneBook,
    // Sfx::Warrior01, Slow, ...} becomes {text, true, 4, Sfx::Warrior01}. The flag depends on the
    // pace alone and not on the words: InnkeeperSilentOnRodivur has nothing but "\n|" and is
    // Brisk, so it counts as written, with speed 6.
    for (const auto &[id, sound, pace, text] : Speeches)
        table[id] = {text, pace != Unwritten, pace != Unwritten ? pace : Steady, sound};
    // Returning by value leaves no tie to the local table or to the rows: the texts lead to the
    // string literals themselves, which outlast both.
    return table;
}

} // namespace

// Being constexpr forces IndexSpeeches to run in the compiler, so a step in it that is not a valid
// constant expression breaks the build and not the game. It also means that the table is complete
// before any dynamic initialisation, and code that runs during startup in another file can already
// read it. A constexpr variable is const, and at namespace scope that makes it private to its file
// unless an earlier declaration says extern. Other files can therefore link to it only as long as
// such a declaration is seen before this line.
constexpr EnumArray<SpeechId, SpeechEntry> speechTable = IndexSpeeches();

} // namespace vrk
