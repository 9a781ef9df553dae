// A copy of a prepared game that tries input after input, and is put back between them as it was before the first.
//
// The kernel keeps a record of the pages written since it was last asked (write protection that only records), so
// that only those are copied back. What was mapped, unmapped or protected since is undone, and the files opened are
// closed. Where the kernel keeps no such record, or an input did what cannot be undone (started a thread, closed a
// file that was open before), the copy ends, and the next input is tried on a fresh one.
#pragma once

namespace vrk::fuzz {

// Records this process as it is now. False where the pages written cannot be told here.
bool TakeSnapshot();

// Puts the process back as it was recorded. False where it cannot be, and the process must end.
bool PutBack();

// Whether every page that was recorded reads as it did then, and every other page of the anonymous memory that is
// followed reads as zero, but for the bytes from `skipStart` to `skipEnd`. A check of PutBack, slow beside it.
bool MatchesSnapshot(const void *skipStart, const void *skipEnd);

} // namespace vrk::fuzz
