#pragma once

class Clock;
class FileSystem;
class Session;

// What the window and the worker need from the system; tests hand in their own.
struct Services
{
    Clock *clock = nullptr;
    FileSystem *files = nullptr;
    Session *session = nullptr;
};
