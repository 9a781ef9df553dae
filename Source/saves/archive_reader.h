// The reader of save archives, which reads what the writer beside it writes.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "port/files.h"
#include "saves/archive_tables.h"

namespace vrk {

// An archive open for reading. Its tables are read as it is opened, and an entry only when it is asked for, so that
// what is read does not grow with the file. Only what the writer could have written is read, and all of it from the
// one file that was opened.
class ArchiveReader {
public:
    // Nothing for a file whose header and tables are not ours. A damaged one opens, for the entries that still read.
    static std::optional<ArchiveReader> Open(std::unique_ptr<OpenedFile> file);
    static std::optional<ArchiveReader> Open(OpenedFile &file); // which must outlive the reader
    static std::optional<ArchiveReader> Open(ByteSpan bytes);   // which must outlive the reader

    // See ArchiveShape. What is read of a damaged file may still be the wrong entry's, whose place its block took.
    bool isWhole() const { return whole_; }

    // Null when the archive has no such entry, or its name leads to no block.
    const ArchiveBlockEntry *find(std::string_view name) const;

    // Of every name in the archive, whether or not it is known.
    std::vector<ArchiveBlockEntry> namedBlocks() const;

    // The entry's data as it was stored. False when its flags or sectors are not as the writer leaves them, or
    // do not read.
    bool read(const ArchiveBlockEntry &block, Bytes &data) const;

private:
    explicit ArchiveReader(std::unique_ptr<OpenedFile> file);

    std::vector<ArchiveHashEntry> hashTable_;
    std::vector<ArchiveBlockEntry> blockTable_;
    std::unique_ptr<OpenedFile> file_;
    bool whole_ = false;
};

} // namespace vrk
