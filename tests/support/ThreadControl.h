// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What the worker's tests ask of the system about threads, on Linux and on
// Windows alike.
namespace ThreadControl {

// The processor the calling thread runs on now.
int currentProcessor();
// Keeps the calling thread on one processor; false when the system refuses.
bool pinToProcessor(int processor);
// Gives the calling thread the processor only when nothing else wants it.
void runWhenIdle();

// Processor time a thread has used, that thread named by calling noteThread()
// on it first.
class CpuTime
{
public:
    CpuTime() = default;
    ~CpuTime();
    CpuTime(const CpuTime &) = delete;
    CpuTime &operator=(const CpuTime &) = delete;

    void noteCallingThread();
    // Milliseconds.
    double ms() const;

private:
    void *m_thread = nullptr; // the system's own handle of it
};

// Keeps the calling thread on the processor it is on, until destroyed.
class PinnedHere
{
public:
    PinnedHere();
    ~PinnedHere();
    PinnedHere(const PinnedHere &) = delete;
    PinnedHere &operator=(const PinnedHere &) = delete;

    bool pinned() const { return m_pinned; }
    int processor() const { return m_processor; }

private:
    int m_processor;
    bool m_pinned;
    unsigned long long m_saved[16] = {};
};

} // namespace ThreadControl
