/*
 * Shows the active, logged quests as a list with a close line under it, and handles the focus,
 * keys and clicks. BuildQuestLogList has to run first: it collects the quests, places the list and
 * opens the panel, and the rest works on that list until it is built again. The focus,
 * questLogSelected, is a text line rather than an entry, so it can also stand on CloseLine.
 */
#include "ui/quest_log.h"

#include "engine/draw_sprite.h"
#include "ui/interface_art.h"
#include "ui/panel_layout.h"
#include "ui/panel_state.h"
#include "ui/panel_text.h"
#include "ui/speech.h"
#include "world/levels/quests.h"
#include "world/sounds/sounds.h"

namespace vrk {

int questLogSelected;

namespace {

constexpr int CloseLine = 22;
constexpr int LinesPerEntry = 2;
constexpr int LineHeight = 12;

std::array<QuestId, ToInt(QuestId::Count)> questLogList;
int questLogCount;
int questLogTopLine;

int LineOfEntry(int entry)
{
    return questLogTopLine + LinesPerEntry * entry;
}

// -1 for a line without a quest.
int EntryOnLine(int line)
{
    for (int entry = 0; entry < questLogCount; entry++) {
        // The close line wins over an entry that falls on the same line.
        if (LineOfEntry(entry) == line && line != CloseLine)
            return entry;
    }
    return -1;
}

// The close line follows the last entry and comes before the first.
void MoveFocus(int step)
{
    if (questLogCount == 0)
        return;
    // The close line counts as the stop after the last entry. Adding stops keeps the remainder
    // from going negative: with three quests, one step up from the first gives (0 - 1 + 4) % 4 =
    // 3, the close line.
    const int stops = questLogCount + 1;
    const int current = questLogSelected == CloseLine ? questLogCount : EntryOnLine(questLogSelected);
    const int next = (current + step + stops) % stops;
    questLogSelected = next == questLogCount ? CloseLine : LineOfEntry(next);
    PlaySoundEffect(Sfx::MenuMove);
}

void DrawQuestLogLine(int line, std::string_view text)
{
    const TextSpan span = DrawSidePanelLine(line, text, PanelTextColour::White);
    if (line == questLogSelected)
        DrawSpinnersAround(span.left, span.right, TextLineRow(line));
}

// It goes under the panel's picture, and shows only where that is transparent.
void DrawTitle()
{
    constexpr int TitleLine = 2;
    constexpr std::string_view Letters = "QUESTLOG";
    constexpr std::array<int, Letters.size()> Columns = {183, 193, 205, 213, 220, 239, 246, 257};
    constexpr int Row = TextLineRow(TitleLine);
    if (questLogSelected == TitleLine)
        DrawSpinnersAround(Columns.front(), Columns.back() + panelFont.textWidth("G", 1), Row);
    for (size_t i = 0; i < Letters.size(); i++)
        DrawPanelGlyphColoured({Columns[i], Row}, panelFont.frame(Letters[i]), PanelTextColour::Gold);
}

} // namespace

void BuildQuestLogList()
{
    questLogCount = 0;
    for (const QuestId quest : EnumValues<QuestId>()) {
        if (questStates[quest].state == QuestStateActive && questStates[quest].logged)
            questLogList[questLogCount++] = quest;
    }
    // A long list starts higher up.
    questLogTopLine = questLogCount > 5 ? 5 - questLogCount / 2 : 8;
    questLogSelected = questLogCount > 0 ? questLogTopLine : CloseLine;
    questLogOpen = true;
    shopSpinnerFrame = 1;
}

void DrawQuestLog()
{
    DrawTitle();
    DrawCel(SpriteOrigin(LeftPanelRect), questLogCel, 1, LeftPanelRect.width);
    for (int entry = 0; entry < questLogCount; entry++)
        DrawQuestLogLine(LineOfEntry(entry), questTemplates[questLogList[entry]].name);
    DrawQuestLogLine(CloseLine, "Close Quest Log");
    // Stepped once after all lines are drawn, so the markers of one picture show the same frame.
    AdvanceSpinner();
}

void QuestLogUp()
{
    MoveFocus(-1);
}

void QuestLogDown()
{
    MoveFocus(1);
}

void QuestLogActivateEntry()
{
    PlaySoundEffect(Sfx::MenuSelect);
    // The close line has no entry, so it starts no speech and only closes the log.
    if (const int entry = EntryOnLine(questLogSelected); entry >= 0)
        StartSpeechText(questStates[questLogList[entry]].speech);
    questLogOpen = false;
}

void ClickQuestLog(Point pointer)
{
    constexpr int FirstLineTop = 32;
    const int line = (pointer.y - FirstLineTop) / LineHeight;
    if (line != CloseLine && EntryOnLine(line) < 0)
        return;
    // Set before activating, which acts on the focused line and not on the pointer.
    questLogSelected = line;
    QuestLogActivateEntry();
}

} // namespace vrk
