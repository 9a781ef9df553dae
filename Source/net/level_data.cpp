// The stream is one block for each level, one for the portals and an end mark. A block is a byte that says whether
// the rest is imploded, and the rest; it has arrived when a chunk with another id does.
#include "net/level_data.h"

#include "net/downloads.h"
#include "net/handlers.h"
#include "net/level_deltas.h"
#include "net/net_state.h"
#include "net/send.h"
#include "port/compression.h"

namespace vrk {

int levelDataSource;
int levelDataProgress;

namespace {

using enum CommandId;

// Without the leading byte that tells whether the block is imploded.
constexpr size_t LargestPayload = 4721;

// The block that is arriving; CmdLevelDataEnd between transfers.
CommandId blockId = CmdLevelDataEnd;
Bytes block;
bool transferDamaged;

// Passes the byte that stands for an unused entry, or else nothing, and says whether the entry follows.
template <class Stream> bool EntryFollows(Stream &stream, bool used)
{
    // Peeks without consuming, so the first byte is still there for the entry's own first field.
    // That field must therefore never be 0xFF in a used entry. With nothing left to read, the
    // entry counts as unused and the read below fails the stream.
    if constexpr (Stream::IsReading)
        used = !stream.rest().empty() && stream.rest()[0] != NoDelta;
    uint8_t unused = NoDelta;
    if (!used)
        stream.uint8(unused);
    return used;
}

template <class Stream> void Transfer(Stream &stream, ItemDelta &delta)
{
    // When reading, an unused entry keeps the defaults of the fresh content, here Free.
    if (!EntryFollows(stream, delta.state != ItemDeltaState::Free))
        return;
    stream.uint8(delta.state, 0, ToInt(ItemDeltaState::Dropped));
    Transfer(stream, delta.place);
}

template <class Stream> void Transfer(Stream &stream, std::optional<CommandId> &lastCommand)
{
    if (!EntryFollows(stream, lastCommand.has_value()))
        return;
    // Gives the optional a value to read into; when writing it changes nothing.
    lastCommand = lastCommand.value_or(CmdInvalid);
    stream.uint8(*lastCommand, ToInt(CmdOpenDoor), ToInt(CmdBreakObject));
}

template <class Stream> void Transfer(Stream &stream, MonsterDelta &delta)
{
    if (!EntryFollows(stream, delta.cell.has_value()))
        return;
    delta.cell = delta.cell.value_or(Point{});
    Transfer(stream, *delta.cell);
    stream.uint8(delta.direction);
    stream.uint8(delta.enemy);
    stream.uint8(delta.activity);
    stream.int32(delta.hitPoints, -WildestHitPoints, WildestHitPoints);
}

template <class Stream> void Transfer(Stream &stream, LevelDelta &level)
{
    for (ItemDelta &item : level.items)
        Transfer(stream, item);
    for (std::optional<CommandId> &object : level.objects)
        Transfer(stream, object);
    for (MonsterDelta &monster : level.monsters)
        Transfer(stream, monster);
}

using Portals = decltype(portalDeltas);

template <class Stream> void Transfer(Stream &stream, Portals &entries)
{
    for (TownPortal &portal : entries) {
        portal.open = EntryFollows(stream, portal.open);
        if (!portal.open)
            continue;
        stream.uint8(portal.x, 0, MapSize - 1);
        stream.uint8(portal.y, 0, MapSize - 1);
        stream.uint8(portal.level);
        stream.uint8(portal.levelType);
        stream.uint8(portal.onSetLevel);
        stream.require(LeadsToALevel(portal));
    }
}

template <class Content> void ExportBlock(int pnum, CommandId id, Content &content)
{
    ByteWriter writer(NetOrder);
    // Room for the leading byte, which is known only after imploding.
    writer.skip(1);
    Transfer(writer, content);
    Bytes bytes = writer.release();
    const size_t size = 1 + ImplodeBuffer(std::span(bytes).subspan(1));
    // A changed size means that the data was imploded. If 1000 bytes shrink to 400, the block is
    // 401 bytes long and starts with 1; if they stay 1000, it starts with 0.
    bytes[0] = size != bytes.size();
    bytes.resize(size);
    QueueDownload(pnum, id, bytes);
}

// Nothing if the block is damaged.
template <class Content> std::optional<Content> ParseBlock()
{
    if (block.empty())
        return std::nullopt;
    std::optional<uint32_t> size = static_cast<uint32_t>(block.size() - 1);
    // Exploding happens in place, so the block first grows to the largest size. The size that
    // arrived was taken before, as it is lost here.
    block.resize(1 + LargestPayload);
    if (block[0] != 0)
        size = ExplodeBuffer(std::span(block).subspan(1), *size);
    if (!size)
        return std::nullopt;

    // Limited to the real size, so the padding is not read as entries.
    ByteReader reader(ByteSpan(block).subspan(1, *size), NetOrder);
    Content content{};
    Transfer(reader, content);
    return reader.ok() ? std::optional(content) : std::nullopt;
}

bool ApplyBlock()
{
    if (blockId == CmdPortalData) {
        const std::optional<Portals> received = ParseBlock<Portals>();
        // Both the portals in the world and their deltas are replaced, and only after the whole
        // block has proved readable.
        if (received)
            townPortals = portalDeltas = *received;
        return received.has_value();
    }
    const std::optional<LevelDelta> level = ParseBlock<LevelDelta>();
    // The id gives the level: CmdLevelData + 3 fills levelDeltas[3]. A damaged block leaves the
    // old delta untouched.
    if (level)
        levelDeltas[ToInt(blockId) - ToInt(CmdLevelData)] = *level;
    return level.has_value();
}

void AbandonTransfer()
{
    // With the block id back at the end mark, later chunks match no block and are ignored until a
    // first chunk or the end mark comes.
    transferDamaged = true;
    blockId = CmdLevelDataEnd;
}

void StartBlock(CommandId id)
{
    blockId = id;
    block.clear();
}

void FinishBlock(CommandId nextId)
{
    if (!ApplyBlock()) {
        AbandonTransfer();
        return;
    }
    // This machine now has changes to pass on to players who join later.
    deltaChanged = true;
    // Stops one short of complete, which is left for the end mark to set.
    if (levelDataProgress < LevelDataComplete - 1)
        levelDataProgress++;
    StartBlock(nextId);
}

void AppendChunk(const Chunk &chunk)
{
    // Chunks must follow one another without a gap or repeat. With 600 bytes collected, an offset
    // of 600 is appended and one of 1000 abandons the transfer.
    if (chunk.offset != block.size() || block.size() + chunk.bytes.size() > 1 + LargestPayload)
        AbandonTransfer();
    else
        block.insert(block.end(), chunk.bytes.begin(), chunk.bytes.end());
}

// After a damaged transfer, having no source makes the waiting player ask again.
void FinishTransfer()
{
    if (transferDamaged)
        levelDataSource = NoLevelDataSource;
    else
        levelDataProgress = LevelDataComplete;
    transferDamaged = false;
}

} // namespace

void ExportLevelData(int pnum)
{
    if (deltaChanged) {
        // The block of level 0 has to go first, because the receiver takes its first chunk as the
        // start of a transfer.
        for (int level = 0; level < LevelCount; level++)
            ExportBlock(pnum, static_cast<CommandId>(ToInt(CmdLevelData) + level), levelDeltas[level]);
        ExportBlock(pnum, CmdPortalData, portalDeltas);
    }
    // Sent even when nothing has changed; it alone then completes the wait.
    QueueDownload(pnum, CmdLevelDataEnd, Bytes{0});
}

void ExpectLevelData()
{
    // The local player stands for "nobody has answered yet". NoLevelDataSource here would make the
    // waiting dialog ask again.
    levelDataSource = myPlayerIndex;
    levelDataProgress = 0;
    transferDamaged = false;
    StartBlock(CmdLevelDataEnd);
}

void ReceiveDeltaChunk(Command &command)
{
    if (commandBufferMode != CommandBufferMode::Buffering || levelDataProgress >= LevelDataComplete)
        return;
    const Chunk chunk = command.chunk();
    const bool isFirst = chunk.id == CmdLevelData && chunk.offset == 0;
    const bool isEnd = chunk.id == CmdLevelDataEnd;

    // Whoever answers the request becomes the source.
    if (command.sender != levelDataSource) {
        // A newcomer is accepted only at the start of its stream or with the bare end mark; from
        // the middle, blocks would be incomplete.
        if (!isFirst && !isEnd)
            return;
        levelDataSource = command.sender;
        StartBlock(CmdLevelDataEnd);
    }

    if (isFirst) {
        transferDamaged = false;
        StartBlock(chunk.id);
    } else if (blockId != CmdLevelDataEnd && blockId != chunk.id) {
        // The new id shows that the previous block is whole. If that block is damaged, this chunk
        // is dropped too, as no block is open any more.
        FinishBlock(chunk.id);
    }

    if (isEnd)
        FinishTransfer();
    else if (blockId == chunk.id)
        AppendChunk(chunk);
}

} // namespace vrk
