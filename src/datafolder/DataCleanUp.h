#pragma once

class FileSystem;

// Deletes the unpacked files, removes "data" when that leaves it empty, and
// gives the archive its resting name again. Reports nothing, and touches
// nothing that is not the user's own.
void cleanUpData(const FileSystem &files);
