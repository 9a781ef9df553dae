#include "fuzz/snapshot.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <linux/userfaultfd.h>
#include <sanitizer/asan_interface.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/rseq.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

// Everything here runs outside the input's time, reads and writes memory that the sanitizer holds to be out of
// bounds, and must not count as code that an input reached: so nothing is instrumented, and memory is copied by the
// kernel rather than by the intercepted library calls. Its own records live in memory of its own, which is never put
// back, and it allocates nothing from the heap that it puts back.
#define UNWATCHED [[clang::no_sanitize("address", "undefined", "coverage")]]

namespace vrk::fuzz {
namespace {

// The kernel's interface for asking which pages were written, newer than the headers of some machines.
struct PageRegion {
    uint64_t start, end, categories;
};

struct PageScan {
    uint64_t size, flags, start, end, walkEnd, vector, vectorLength, mostPages, categoryInverted, categoryMask,
        categoryAnyOfMask, returnMask;
};

constexpr unsigned long ScanPages = _IOWR('f', 16, PageScan);
constexpr uint64_t ProtectWhatMatches = 1;
constexpr uint64_t PageWritten = 1 << 1, PagePresent = 1 << 3, PageSwapped = 1 << 4;
// A page has contents of its own where it is present, and also where it is swapped out or is being moved, as the
// kernel does to any page at any time to make room for larger ones: then it is not present, and reads as it was.
constexpr uint64_t PageHeld = PagePresent | PageSwapped;
constexpr uint64_t RecordWritesOnly = 1 << 15; // the write protection that only records
constexpr uint64_t RegisterWriteProtection = 1 << 1;

constexpr uintptr_t PageSize = 4096;
constexpr uintptr_t HighestAddress = (uintptr_t{1} << 47) - 1;

constexpr size_t ArenaSize = size_t{8} << 30; // reserved, and used only as far as it is written
constexpr size_t MostRegions = 8192, MostRanges = 2 * MostRegions, MostSaved = 1 << 18, ScanLength = 256;
constexpr size_t MostWritten = 1 << 16;
constexpr size_t MostFiles = 1024, MostPieces = 1024, MapsTextSize = 2 << 20, ScratchSize = 1 << 20;

enum class Kind : uint8_t { Plain, Stack, Special };

// A line of /proc/self/maps.
struct Region {
    uintptr_t start, end;
    uint64_t offset, inode, device;
    int protection;
    bool shared;
    Kind kind;
};

struct Range {
    uintptr_t start, end;
};

// Pages that were there when the snapshot was taken, and where their contents are kept.
struct Saved {
    uintptr_t start, end;
    size_t data;
};

struct OpenFile {
    int number;
    dev_t device;
    ino_t inode;
    off_t offset; // -1 where it has none, or where it is not the copy's own to set back
};

struct Records {
    Region recorded[MostRegions], current[MostRegions];
    size_t recordedCount, currentCount;
    // The pages whose writes are followed; and when the map has changed, the sanitizer's record of what it holds now.
    Range followed[MostRanges], shadowNow[MostRanges];
    size_t followedCount, shadowNowCount;
    Saved saved[MostSaved];
    size_t savedCount;
    OpenFile files[MostFiles];
    bool fileStillOpen[MostFiles];
    size_t fileCount;
    int threadCount;
    PageRegion scan[ScanLength];
    iovec local[MostPieces], remote[MostPieces];
    size_t pieceCount;
    char mapsText[MapsTextSize];
    uint8_t scratch[ScratchSize];
    uint8_t zeros[ScratchSize]; // never written
    Range written[MostWritten];
    size_t writtenCount;
    bool writtenOverflowed;
    uintptr_t breakAddress;
    uint64_t signalMask;
    int faults, pagemap;
    size_t shadowScale, shadowOffset;
    uintptr_t shadowStart, shadowEnd;
    uintptr_t arenaStart, arenaEnd;
    uintptr_t skipStart, skipEnd;
    size_t dataUsed, dataSize;
    uint8_t *data;
};

Records *records;

UNWATCHED long Call(long number, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0, long f = 0)
{
    return syscall(number, a, b, c, d, e, f);
}

UNWATCHED long Address(const void *pointer)
{
    return reinterpret_cast<long>(pointer);
}

UNWATCHED int Open(const char *path, int flags)
{
    return static_cast<int>(Call(SYS_openat, AT_FDCWD, Address(path), flags | O_CLOEXEC));
}

UNWATCHED uintptr_t PageDown(uintptr_t address)
{
    return address & ~(PageSize - 1);
}

UNWATCHED uintptr_t PageUp(uintptr_t address)
{
    return PageDown(address + PageSize - 1);
}

UNWATCHED const char *ReadHex(const char *text, uint64_t &value)
{
    value = 0;
    for (;; text++) {
        const char c = *text;
        if (c >= '0' && c <= '9')
            value = value * 16 + static_cast<uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value = value * 16 + static_cast<uint64_t>(c - 'a' + 10);
        else
            return text;
    }
}

UNWATCHED const char *ReadDecimal(const char *text, uint64_t &value)
{
    value = 0;
    for (; *text >= '0' && *text <= '9'; text++)
        value = value * 10 + static_cast<uint64_t>(*text - '0');
    return text;
}

UNWATCHED bool StartsWith(const char *text, const char *start)
{
    for (; *start != '\0'; text++, start++) {
        if (*text != *start)
            return false;
    }
    return true;
}

// Reads the process's memory map. False if it does not fit the records.
UNWATCHED bool ReadRegions(Region *regions, size_t &count)
{
    Records &r = *records;
    const int maps = Open("/proc/self/maps", O_RDONLY);
    if (maps < 0)
        return false;
    size_t length = 0;
    for (long got = 1; got > 0 && length < MapsTextSize - 1; length += static_cast<size_t>(got)) {
        got = Call(SYS_read, maps, Address(r.mapsText + length), static_cast<long>(MapsTextSize - 1 - length));
        if (got < 0) {
            Call(SYS_close, maps);
            return false;
        }
        if (got == 0)
            break;
    }
    Call(SYS_close, maps);
    if (length >= MapsTextSize - 1)
        return false;
    r.mapsText[length] = '\0';

    count = 0;
    for (const char *line = r.mapsText; *line != '\0';) {
        if (count == MostRegions)
            return false;
        Region &region = regions[count++];
        uint64_t value = 0, minor = 0;
        line = ReadHex(line, value) + 1;
        region.start = value;
        line = ReadHex(line, value) + 1;
        region.end = value;
        region.protection =
            (line[0] == 'r' ? PROT_READ : 0) | (line[1] == 'w' ? PROT_WRITE : 0) | (line[2] == 'x' ? PROT_EXEC : 0);
        region.shared = line[3] == 's';
        line = ReadHex(line + 5, region.offset) + 1;
        line = ReadHex(ReadHex(line, value) + 1, minor) + 1;
        region.device = value << 32 | minor;
        line = ReadDecimal(line, region.inode);
        while (*line == ' ')
            line++;
        region.kind = Kind::Plain;
        if (StartsWith(line, "[stack]"))
            region.kind = Kind::Stack;
        else if (*line == '[' && !StartsWith(line, "[heap]") && !StartsWith(line, "[anon:"))
            region.kind = Kind::Special;
        while (*line != '\n' && *line != '\0')
            line++;
        if (*line == '\n')
            line++;
    }
    return true;
}

// The sanitizer maps its record from a page boundary, which may lie below where the record starts.
UNWATCHED bool IsShadow(const Region &region)
{
    return region.end > records->shadowStart && region.start < records->shadowEnd;
}

UNWATCHED bool IsOwn(const Region &region)
{
    return region.start >= records->arenaStart && region.end <= records->arenaEnd;
}

// Left out of every comparison: the stack is the caller's, and the kernel's own pages never change.
UNWATCHED bool IsLeftOut(const Region &region)
{
    return region.kind != Kind::Plain || IsOwn(region);
}

// Memory of the program's own whose every write is followed.
UNWATCHED bool IsFollowed(const Region &region)
{
    return !IsLeftOut(region) && !IsShadow(region) && !region.shared && (region.protection & PROT_WRITE) != 0;
}

// The sanitizer's record of which bytes may be used, for the memory that the program can reach.
UNWATCHED void AddShadowRanges(const Region *regions, size_t count, Range *ranges, size_t &rangeCount)
{
    Records &r = *records;
    if (r.shadowEnd == 0)
        return;
    const size_t first = rangeCount; // what the list held before is not shadow, and lies elsewhere
    for (size_t i = 0; i < count; i++) {
        const Region &region = regions[i];
        if (IsLeftOut(region) || IsShadow(region) || region.protection == PROT_NONE || region.end > HighestAddress)
            continue;
        const Range shadow = {PageDown((region.start >> r.shadowScale) + r.shadowOffset),
                              PageUp(((region.end - 1) >> r.shadowScale) + r.shadowOffset + 1)};
        if (rangeCount > first && ranges[rangeCount - 1].end >= shadow.start) {
            if (shadow.end > ranges[rangeCount - 1].end)
                ranges[rangeCount - 1].end = shadow.end;
        } else if (rangeCount < MostRanges) {
            ranges[rangeCount++] = shadow;
        }
    }
}

UNWATCHED bool Register(uintptr_t start, uintptr_t end)
{
    uffdio_register registration = {.range = {.start = start, .len = end - start}, .mode = RegisterWriteProtection};
    return Call(SYS_ioctl, records->faults, static_cast<long>(UFFDIO_REGISTER), Address(&registration)) == 0;
}

UNWATCHED bool RegisterAll()
{
    const Records &r = *records;
    for (size_t i = 0; i < r.recordedCount; i++) {
        const Region &region = r.recorded[i];
        if ((IsFollowed(region) || (IsShadow(region) && region.protection == (PROT_READ | PROT_WRITE)))
            && !Register(region.start, region.end))
            return false;
    }
    return true;
}

// Calls `each` for the pages of the ranges that are in every category of `allOf` and in one at least of `anyOf`,
// protecting them again if asked.
UNWATCHED bool Scan(const Range *ranges, size_t count, uint64_t flags, uint64_t allOf, uint64_t anyOf,
                    bool (*each)(uintptr_t start, uintptr_t end))
{
    Records &r = *records;
    for (size_t i = 0; i < count; i++) {
        for (uintptr_t start = ranges[i].start; start < ranges[i].end;) {
            PageScan scan = {.size = sizeof(PageScan),
                             .flags = flags,
                             .start = start,
                             .end = ranges[i].end,
                             .walkEnd = 0,
                             .vector = static_cast<uint64_t>(Address(r.scan)),
                             .vectorLength = ScanLength,
                             .mostPages = 0,
                             .categoryInverted = 0,
                             .categoryMask = allOf,
                             .categoryAnyOfMask = anyOf,
                             .returnMask = allOf | anyOf};
            const long found = Call(SYS_ioctl, r.pagemap, static_cast<long>(ScanPages), Address(&scan));
            if (found < 0)
                return false;
            for (long k = 0; k < found; k++) {
                if (!each(r.scan[k].start, r.scan[k].end))
                    return false;
            }
            if (scan.walkEnd <= start)
                break;
            start = scan.walkEnd;
        }
    }
    return true;
}

UNWATCHED bool Flush(long number)
{
    Records &r = *records;
    size_t length = 0;
    for (size_t i = 0; i < r.pieceCount; i++)
        length += r.local[i].iov_len;
    const bool done = r.pieceCount == 0
                      || Call(number, Call(SYS_getpid), Address(r.local), static_cast<long>(r.pieceCount),
                              Address(r.remote), static_cast<long>(r.pieceCount), 0)
                             == static_cast<long>(length);
    r.pieceCount = 0;
    return done;
}

// Queues a copy between the process's memory and the records, made by the kernel.
UNWATCHED bool AddPiece(long number, uintptr_t address, uint8_t *kept, size_t length)
{
    Records &r = *records;
    if (r.pieceCount == MostPieces && !Flush(number))
        return false;
    r.local[r.pieceCount] = {kept, length};
    r.remote[r.pieceCount] = {reinterpret_cast<void *>(address), length};
    r.pieceCount++;
    return true;
}

// The first of runs in order of address that ends after the address.
template <class Run> UNWATCHED size_t FirstEndingAfter(const Run *runs, size_t count, uintptr_t address)
{
    size_t low = 0, high = count;
    while (low < high) {
        const size_t middle = (low + high) / 2;
        if (runs[middle].end <= address)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

UNWATCHED size_t FindSaved(uintptr_t address)
{
    return FirstEndingAfter(records->saved, records->savedCount, address);
}

// The region that holds the address, of those that were recorded.
UNWATCHED const Region *FindRegion(uintptr_t address)
{
    const Records &r = *records;
    const size_t found = FirstEndingAfter(r.recorded, r.recordedCount, address);
    return found < r.recordedCount && r.recorded[found].start <= address ? &r.recorded[found] : nullptr;
}

// Pages that were not there when the snapshot was taken read as zero again, or as the file that they map. Anonymous
// ones are written with zeros rather than given up, which would only have them fault again in the next input.
UNWATCHED bool Clear(uintptr_t start, uintptr_t end)
{
    Records &r = *records;
    while (start < end) {
        const Region *region = FindRegion(start);
        const uintptr_t stop = region != nullptr && region->end < end ? region->end : end;
        if (region == nullptr || region->inode != 0 || region->protection != (PROT_READ | PROT_WRITE)) {
            if (Call(SYS_madvise, static_cast<long>(start), static_cast<long>(stop - start), MADV_DONTNEED) != 0)
                return false;
        } else {
            for (uintptr_t at = start; at < stop; at += ScratchSize) {
                if (!AddPiece(SYS_process_vm_writev, at, r.zeros, stop - at < ScratchSize ? stop - at : ScratchSize))
                    return false;
            }
        }
        start = stop;
    }
    return true;
}

// Puts back what was saved of the pages, and clears the rest.
UNWATCHED bool Restore(uintptr_t start, uintptr_t end)
{
    Records &r = *records;
    for (size_t i = FindSaved(start); start < end && i < r.savedCount && r.saved[i].start < end; i++) {
        const Saved &saved = r.saved[i];
        if (saved.start > start && !Clear(start, saved.start))
            return false;
        const uintptr_t from = saved.start > start ? saved.start : start;
        const uintptr_t to = saved.end < end ? saved.end : end;
        if (!AddPiece(SYS_process_vm_writev, from, r.data + saved.data + (from - saved.start), to - from))
            return false;
        start = to;
    }
    return start >= end || Clear(start, end);
}

// Puts back what was saved of memory that has just been mapped afresh, and so reads as zero elsewhere.
UNWATCHED bool RestoreSaved(uintptr_t start, uintptr_t end)
{
    Records &r = *records;
    for (size_t i = FindSaved(start); i < r.savedCount && r.saved[i].start < end; i++) {
        const Saved &saved = r.saved[i];
        const uintptr_t from = saved.start > start ? saved.start : start;
        const uintptr_t to = saved.end < end ? saved.end : end;
        if (!AddPiece(SYS_process_vm_writev, from, r.data + saved.data + (from - saved.start), to - from))
            return false;
    }
    return true;
}

UNWATCHED bool SameBacking(const Region &a, const Region &b, uintptr_t at)
{
    return a.shared == b.shared && a.inode == b.inode && a.device == b.device
           && (a.inode == 0 || a.offset + (at - a.start) == b.offset + (at - b.start));
}

// Makes the addresses from `start` to `end` as they were in `was`, or as nothing where it is null.
UNWATCHED bool Undo(uintptr_t start, uintptr_t end, const Region *was, const Region *now)
{
    const long length = static_cast<long>(end - start);
    if (was == nullptr)
        return Call(SYS_munmap, static_cast<long>(start), length) == 0;
    if (now != nullptr && SameBacking(*was, *now, start)) {
        if (was->protection == now->protection)
            return true;
        // What is reserved is made afresh, as the allocator that reserved it expects to find it when it maps it.
        if (was->protection != PROT_NONE)
            return Call(SYS_mprotect, static_cast<long>(start), length, was->protection) == 0;
    }
    if (was->inode != 0 || was->shared || (was->protection != PROT_NONE && !IsFollowed(*was)))
        return false;
    const long made = Call(SYS_mmap, static_cast<long>(start), length, was->protection,
                           MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE, -1, 0);
    return made == static_cast<long>(start) && (was->protection == PROT_NONE || RestoreSaved(start, end));
}

UNWATCHED bool SameRegions()
{
    const Records &r = *records;
    if (r.recordedCount != r.currentCount)
        return false;
    for (size_t i = 0; i < r.recordedCount; i++) {
        const Region &a = r.recorded[i], &b = r.current[i];
        if (a.kind == Kind::Stack && b.kind == Kind::Stack)
            continue;
        if (a.start != b.start || a.end != b.end || a.protection != b.protection || !SameBacking(a, b, a.start))
            return false;
    }
    return true;
}

// Walks the recorded and the current map side by side, in stretches that lie wholly in or out of each region.
UNWATCHED bool UndoMappings()
{
    const Records &r = *records;
    size_t i = 0, j = 0;
    uintptr_t at = 0;
    for (;;) {
        while (i < r.recordedCount && (r.recorded[i].end <= at || IsLeftOut(r.recorded[i])))
            i++;
        while (j < r.currentCount && (r.current[j].end <= at || IsLeftOut(r.current[j])))
            j++;
        const Region *was = i < r.recordedCount ? &r.recorded[i] : nullptr;
        const Region *now = j < r.currentCount ? &r.current[j] : nullptr;
        if (was == nullptr && now == nullptr)
            return true;
        const bool inWas = was != nullptr && was->start <= at, inNow = now != nullptr && now->start <= at;
        uintptr_t end = UINTPTR_MAX;
        if (was != nullptr && (inWas ? was->end : was->start) < end)
            end = inWas ? was->end : was->start;
        if (now != nullptr && (inNow ? now->end : now->start) < end)
            end = inNow ? now->end : now->start;
        if ((inWas || inNow) && !Undo(at, end, inWas ? was : nullptr, inNow ? now : nullptr))
            return false;
        at = end;
    }
}

UNWATCHED bool SaveContents(uintptr_t start, uintptr_t end)
{
    Records &r = *records;
    const size_t length = end - start;
    if (r.savedCount == MostSaved || r.dataUsed + length > r.dataSize)
        return false;
    if (r.savedCount > 0 && r.saved[r.savedCount - 1].end == start
        && r.saved[r.savedCount - 1].data + (start - r.saved[r.savedCount - 1].start) == r.dataUsed)
        r.saved[r.savedCount - 1].end = end;
    else
        r.saved[r.savedCount++] = {start, end, r.dataUsed};
    const bool read = AddPiece(SYS_process_vm_readv, start, r.data + r.dataUsed, length);
    r.dataUsed += length;
    return read;
}

// Calls `each` with the number of each entry of a folder of /proc that lists the process's files or threads, but
// for the file that the folder itself is read through.
UNWATCHED bool ForEachNumbered(const char *path, bool (*each)(int number))
{
    const int folder = Open(path, O_RDONLY | O_DIRECTORY);
    if (folder < 0)
        return false;
    const bool listsFiles = StartsWith(path, "/proc/self/fd");
    bool done = true;
    char buffer[4096];
    for (long got; done && (got = Call(SYS_getdents64, folder, Address(buffer), sizeof buffer)) > 0;) {
        for (long at = 0; done && at < got;) {
            const auto *entry = reinterpret_cast<const dirent64 *>(buffer + at);
            uint64_t number = 0;
            if (entry->d_name[0] >= '0' && entry->d_name[0] <= '9') {
                ReadDecimal(entry->d_name, number);
                if (!listsFiles || static_cast<int>(number) != folder)
                    done = each(static_cast<int>(number));
            }
            at += entry->d_reclen;
        }
    }
    Call(SYS_close, folder);
    return done;
}

UNWATCHED bool ForEachFile(bool (*each)(int number))
{
    return ForEachNumbered("/proc/self/fd", each);
}

UNWATCHED bool Describe(int number, OpenFile &file)
{
    struct stat status = {};
    const long flags = Call(SYS_fcntl, number, F_GETFL);
    if (Call(SYS_fstat, number, Address(&status)) != 0 || flags < 0)
        return false;
    const bool readOnly = (flags & O_ACCMODE) == O_RDONLY;
    file = {number, status.st_dev, status.st_ino,
            readOnly ? static_cast<off_t>(Call(SYS_lseek, number, 0, SEEK_CUR)) : -1};
    return true;
}

UNWATCHED bool RecordFile(int number)
{
    Records &r = *records;
    return r.fileCount < MostFiles && Describe(number, r.files[r.fileCount++]);
}

// Closes a file that was opened since the snapshot.
UNWATCHED bool CloseIfNew(int number)
{
    Records &r = *records;
    for (size_t i = 0; i < r.fileCount; i++) {
        if (r.files[i].number == number) {
            r.fileStillOpen[i] = true;
            return true;
        }
    }
    return Call(SYS_close, number) == 0;
}

// Closes what was opened since, and sets the read position of the rest back.
UNWATCHED bool RestoreFiles()
{
    Records &r = *records;
    for (size_t i = 0; i < r.fileCount; i++)
        r.fileStillOpen[i] = false;
    if (!ForEachFile(CloseIfNew))
        return false;
    for (size_t i = 0; i < r.fileCount; i++) {
        OpenFile now = {};
        const OpenFile &was = r.files[i];
        if (!r.fileStillOpen[i] || !Describe(was.number, now) || now.device != was.device || now.inode != was.inode)
            return false;
        if (was.offset >= 0 && now.offset != was.offset && Call(SYS_lseek, was.number, was.offset, SEEK_SET) < 0)
            return false;
    }
    return true;
}

UNWATCHED bool CountThread(int)
{
    records->threadCount++;
    return true;
}

UNWATCHED bool HasOneThread()
{
    records->threadCount = 0;
    return ForEachNumbered("/proc/self/task", CountThread) && records->threadCount == 1;
}

UNWATCHED bool FindShadow()
{
    Records &r = *records;
#if __has_feature(address_sanitizer)
    __asan_get_shadow_mapping(&r.shadowScale, &r.shadowOffset);
    r.shadowStart = r.shadowOffset;
    r.shadowEnd = (HighestAddress >> r.shadowScale) + r.shadowOffset + 1;
#endif
    return true;
}

// In order of address, and with none overlapping: the saved pages are looked up in that order.
UNWATCHED void SortRanges(Range *ranges, size_t &count)
{
    for (size_t i = 1; i < count; i++) {
        const Range moved = ranges[i];
        size_t j = i;
        for (; j > 0 && ranges[j - 1].start > moved.start; j--)
            ranges[j] = ranges[j - 1];
        ranges[j] = moved;
    }
    size_t kept = 0;
    for (size_t i = 0; i < count; i++) {
        if (kept > 0 && ranges[kept - 1].end >= ranges[i].start) {
            if (ranges[i].end > ranges[kept - 1].end)
                ranges[kept - 1].end = ranges[i].end;
        } else {
            ranges[kept++] = ranges[i];
        }
    }
    count = kept;
}

UNWATCHED bool Follow()
{
    Records &r = *records;
    r.followedCount = 0;
    for (size_t i = 0; i < r.recordedCount; i++) {
        if (IsFollowed(r.recorded[i]) && r.followedCount < MostRanges)
            r.followed[r.followedCount++] = {r.recorded[i].start, r.recorded[i].end};
    }
    AddShadowRanges(r.recorded, r.recordedCount, r.followed, r.followedCount);
    SortRanges(r.followed, r.followedCount);
    return r.followedCount < MostRanges;
}

// The bytes that the check passes over: what the caller named, the last error of a call, which the check's own calls
// set, and where the kernel tells the thread which processor it runs on.
UNWATCHED bool IsSkipped(uintptr_t address)
{
    const Records &r = *records;
    const auto error = reinterpret_cast<uintptr_t>(&errno);
    const uintptr_t processor = reinterpret_cast<uintptr_t>(__builtin_thread_pointer()) + __rseq_offset;
    return (address >= r.skipStart && address < r.skipEnd) || (address >= error && address < error + sizeof(int))
           || (address >= processor && address < processor + __rseq_size);
}

UNWATCHED bool Accept(uintptr_t, uintptr_t)
{
    return true;
}

UNWATCHED bool Protect(const Range *ranges, size_t count)
{
    return Scan(ranges, count, ProtectWhatMatches, PageWritten, 0, Accept);
}

// Restores a run of written pages, and keeps it to be protected again.
UNWATCHED bool RestoreAndKeep(uintptr_t start, uintptr_t end)
{
    Records &r = *records;
    if (r.writtenCount > 0 && r.written[r.writtenCount - 1].end == start)
        r.written[r.writtenCount - 1].end = end;
    else if (r.writtenCount < MostWritten)
        r.written[r.writtenCount++] = {start, end};
    else
        r.writtenOverflowed = true;
    return Restore(start, end);
}

UNWATCHED bool RestoreWritten(const Range *ranges, size_t count)
{
    return Scan(ranges, count, 0, PageWritten, 0, RestoreAndKeep) && Flush(SYS_process_vm_writev);
}

// Protects the pages that were restored, where that is less work than scanning the ranges again.
UNWATCHED bool ProtectWritten()
{
    Records &r = *records;
    for (size_t i = 0; i < r.writtenCount; i++) {
        uffdio_writeprotect protect = {
            .range = {.start = r.written[i].start, .len = r.written[i].end - r.written[i].start},
            .mode = UFFDIO_WRITEPROTECT_MODE_WP};
        if (Call(SYS_ioctl, r.faults, static_cast<long>(UFFDIO_WRITEPROTECT), Address(&protect)) != 0)
            return false;
    }
    return true;
}

// Whether the pages that were not saved read as zero where they are anonymous: there, nothing else was there before.
UNWATCHED bool ReadAsZeroIfNew(uintptr_t start, uintptr_t end)
{
    Records &r = *records;
    for (size_t i = FindSaved(start); start < end; start += PageSize) {
        while (i < r.savedCount && r.saved[i].end <= start)
            i++;
        if (i < r.savedCount && r.saved[i].start <= start)
            continue;
        size_t region = 0;
        while (region < r.recordedCount && r.recorded[region].end <= start)
            region++;
        if (region == r.recordedCount || r.recorded[region].inode != 0)
            continue;
        if (!AddPiece(SYS_process_vm_readv, start, r.scratch, PageSize) || !Flush(SYS_process_vm_readv))
            return false;
        for (size_t byte = 0; byte < PageSize; byte++) {
            if (r.scratch[byte] != 0 && !IsSkipped(start + byte)) {
                std::fprintf(stderr, "The copy was not put back as it was at %#lx, which was zero.\n", start + byte);
                return false;
            }
        }
    }
    return true;
}

} // namespace

UNWATCHED bool TakeSnapshot()
{
    if (sysconf(_SC_PAGESIZE) != static_cast<long>(PageSize))
        return false;
    const long arena =
        Call(SYS_mmap, 0, ArenaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (arena < 0 && arena > -4096)
        return false;
    records = reinterpret_cast<Records *>(arena);
    Records &r = *records;
    r.arenaStart = static_cast<uintptr_t>(arena);
    r.arenaEnd = r.arenaStart + ArenaSize;
    r.data = reinterpret_cast<uint8_t *>(PageUp(r.arenaStart + sizeof(Records)));
    r.dataSize = r.arenaEnd - reinterpret_cast<uintptr_t>(r.data);

    r.faults = static_cast<int>(Call(SYS_userfaultfd, O_CLOEXEC | O_NONBLOCK));
    uffdio_api api = {.api = UFFD_API, .features = RecordWritesOnly};
    r.pagemap = Open("/proc/self/pagemap", O_RDONLY);
    const bool ready = r.faults >= 0 && Call(SYS_ioctl, r.faults, static_cast<long>(UFFDIO_API), Address(&api)) == 0
                       && r.pagemap >= 0 && FindShadow() && ReadRegions(r.recorded, r.recordedCount) && Follow()
                       && RegisterAll() && Scan(r.followed, r.followedCount, 0, 0, PageHeld, SaveContents)
                       && Flush(SYS_process_vm_readv) && Protect(r.followed, r.followedCount)
                       && ForEachFile(RecordFile);
    if (!ready) {
        if (r.faults >= 0)
            Call(SYS_close, r.faults);
        if (r.pagemap >= 0)
            Call(SYS_close, r.pagemap);
        Call(SYS_munmap, arena, ArenaSize);
        records = nullptr;
        return false;
    }
    r.breakAddress = static_cast<uintptr_t>(Call(SYS_brk, 0));
    Call(SYS_rt_sigprocmask, SIG_BLOCK, 0, Address(&r.signalMask), sizeof r.signalMask);
    return true;
}

UNWATCHED bool PutBack()
{
    Records &r = *records;
    if (!HasOneThread() || !RestoreFiles())
        return false;
    Call(SYS_rt_sigprocmask, SIG_SETMASK, Address(&r.signalMask), 0, sizeof r.signalMask);
    if (static_cast<uintptr_t>(Call(SYS_brk, 0)) != r.breakAddress
        && static_cast<uintptr_t>(Call(SYS_brk, static_cast<long>(r.breakAddress))) != r.breakAddress)
        return false;
    if (!ReadRegions(r.current, r.currentCount))
        return false;
    r.shadowNowCount = 0;
    if (!SameRegions()) {
        AddShadowRanges(r.current, r.currentCount, r.shadowNow, r.shadowNowCount);
        if (r.shadowNowCount == MostRanges || !UndoMappings() || !Flush(SYS_process_vm_writev) || !RegisterAll())
            return false;
    }
    r.writtenCount = 0;
    r.writtenOverflowed = false;
    if (!RestoreWritten(r.shadowNow, r.shadowNowCount) || !RestoreWritten(r.followed, r.followedCount))
        return false;
    if (r.shadowNowCount == 0 && !r.writtenOverflowed && ProtectWritten())
        return true;
    return Protect(r.shadowNow, r.shadowNowCount) && Protect(r.followed, r.followedCount);
}

// Whether the followed ranges hold every byte from `start` to `end`.
UNWATCHED bool IsFollowedWhole(uintptr_t start, uintptr_t end)
{
    const Records &r = *records;
    for (size_t i = 0; i < r.followedCount && start < end; i++) {
        if (r.followed[i].start <= start && r.followed[i].end > start)
            start = r.followed[i].end;
    }
    return start >= end;
}

// Whether all the memory that the program can write is followed, with the sanitizer's record of it.
UNWATCHED bool FollowsAll()
{
    Records &r = *records;
    Range shadow[MostRanges];
    size_t shadowCount = 0;
    AddShadowRanges(r.recorded, r.recordedCount, shadow, shadowCount);
    for (size_t i = 0; i < shadowCount; i++) {
        if (!IsFollowedWhole(shadow[i].start, shadow[i].end)) {
            std::fprintf(stderr, "The sanitizer's record from %#lx to %#lx is not followed.\n", shadow[i].start,
                         shadow[i].end);
            return false;
        }
    }
    for (size_t i = 0; i < r.recordedCount; i++) {
        if (IsFollowed(r.recorded[i]) && !IsFollowedWhole(r.recorded[i].start, r.recorded[i].end)) {
            std::fprintf(stderr, "The memory from %#lx to %#lx is not followed.\n", r.recorded[i].start,
                         r.recorded[i].end);
            return false;
        }
    }
    return true;
}

UNWATCHED bool MatchesSnapshot(const void *skipStart, const void *skipEnd)
{
    Records &r = *records;
    if (!FollowsAll())
        return false;
    r.skipStart = reinterpret_cast<uintptr_t>(skipStart);
    r.skipEnd = reinterpret_cast<uintptr_t>(skipEnd);
    for (size_t i = 0; i < r.savedCount; i++) {
        const Saved &saved = r.saved[i];
        for (uintptr_t at = saved.start; at < saved.end; at += ScratchSize) {
            const size_t length = saved.end - at < ScratchSize ? saved.end - at : ScratchSize;
            if (!AddPiece(SYS_process_vm_readv, at, r.scratch, length) || !Flush(SYS_process_vm_readv))
                return false;
            const uint8_t *kept = r.data + saved.data + (at - saved.start);
            for (size_t k = 0; k < length; k++) {
                if (r.scratch[k] != kept[k] && !IsSkipped(at + k)) {
                    std::fprintf(stderr, "The copy was not put back as it was at %#lx: %#x, not %#x.\n", at + k,
                                 r.scratch[k], kept[k]);
                    return false;
                }
            }
        }
    }
    return Scan(r.followed, r.followedCount, 0, 0, PageHeld, ReadAsZeroIfNew);
}

} // namespace vrk::fuzz
