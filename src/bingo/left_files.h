#pragma once
// What a save cut short leaves behind: a copy of the program ended in the middle of a save (killed, or its
// computer switched off) leaves the temporary file of the write it was making, which no later save reuses.

namespace bingo {

// Removes such files from the folder of saved patterns and the folder of generated cards, run as the program
// starts. Only plain files under the program's own marked temporary names (forms::FileOfTemporaryName), made for
// files the program writes there, are removed: a host's copy such as "GameList.txt.backup" stays. That is done
// only under each folder's lock, so that the write of another copy at work in the same folder is never touched;
// where another copy is saving, the clearing waits for it as a save would, and a folder whose lock stays held
// past that wait is left for the next start. A lock of a copy that ended holds up nothing.
void RemoveLeftTemporaryFiles();

}  // namespace bingo
