/*
 * Holds the title and lines of the info box and draws them centred on the control panel. Callers
 * clear the box, set a title and append lines; DrawInfoBox then counts what is there and picks the
 * matching row layout.
 */
#include "ui/info_box.h"

#include "base/text.h"
#include "ui/panel_layout.h"
#include "ui/panel_text.h"

namespace vrk {

char infoBoxTitle[260];
char infoBoxLines[MaxInfoBoxLines][64];
bool infoBoxLineCentered[MaxInfoBoxLines];
int infoBoxLineCount;
PanelTextColour infoBoxColour;
bool panelHover;

namespace {

// Rows below the top of the control panel, by how many lines there are.
// clang-format off
constexpr int infoBoxRows[MaxInfoBoxLines + 1][MaxInfoBoxLines + 1] = {
    {82},
    {70, 94},
    {64, 82, 100},
    {60, 75, 89, 104},
    {58, 70, 82, 94, 105},
};
// clang-format on

void DrawInfoBoxLine(int index, std::string_view text, bool centred, int lastIndex)
{
    constexpr int Spacing = 2;
    const Point position = ScreenToBuffer({InfoBoxRect.x, ControlPanelRect.y + infoBoxRows[lastIndex][index]});
    DrawPanelGlyphsCentred(position, centred ? InfoBoxRect.width : 0, text, infoBoxColour, InfoBoxRect.width - 1,
                           Spacing);
}

} // namespace

void SetInfoBoxTitle(std::string_view text)
{
    CopyText(infoBoxTitle, text);
}

void AddInfoBoxLine(std::string_view text)
{
    // Further lines are dropped without notice, which keeps the index inside both arrays.
    if (infoBoxLineCount == MaxInfoBoxLines)
        return;
    CopyText(infoBoxLines[infoBoxLineCount], text);
    infoBoxLineCentered[infoBoxLineCount++] = true;
}

void ClearInfoBox()
{
    infoBoxTitle[0] = '\0';
    infoBoxLineCount = 0;
    infoBoxColour = PanelTextColour::White;
}

void DrawInfoBox()
{
    const int titleLines = infoBoxTitle[0] != '\0' ? 1 : 0;
    // Selects the row layout. A title with two lines gives 2, so the rows are 64, 82 and 100. An
    // empty box gives -1, which is never used because nothing is drawn.
    const int lastIndex = titleLines + infoBoxLineCount - 1;
    if (titleLines != 0)
        DrawInfoBoxLine(0, infoBoxTitle, true, lastIndex);
    for (int line = 0; line < infoBoxLineCount; line++)
        DrawInfoBoxLine(titleLines + line, infoBoxLines[line], infoBoxLineCentered[line], lastIndex);
}

} // namespace vrk
