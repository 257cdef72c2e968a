#pragma once

class FileSystem;

// Deletes the unpacked files, removes "data" when that leaves it empty, and
// gives the archive its resting name again. Checks nothing.
void cleanUpData(const FileSystem &files);
