// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

// Prints how long the data package takes to unpack itself (./Data.exe -y in a
// fresh folder) against bsdtar -xf on the same payload, in wall and processor
// time, and the speed of the SHA-256 the stub checks the payload with (each
// block function this processor can run).
//
//   bench_unpack [Data.qlx] [runs]

#include "sha256.h"
#include "trailer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::vector<char> readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path &path, const char *data, size_t size)
{
    std::ofstream(path, std::ios::binary).write(data, static_cast<std::streamsize>(size));
}

struct Timing
{
    double wall = -1; // milliseconds, -1 when the run failed
    double cpu = -1;  // user + system milliseconds of the child
};

// Runs argv in folder with all standard streams on /dev/null, as the program
// starts the package. The processor time is steadier than the wall time on a
// shared machine, where the child may wait for a core.
Timing timedRun(const fs::path &folder, const std::vector<std::string> &argv)
{
    std::vector<char *> args;
    for (const std::string &arg : argv)
        args.push_back(const_cast<char *>(arg.c_str()));
    args.push_back(nullptr);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        if (chdir(folder.c_str()) == 0)
            execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage = {};
    wait4(child, &status, 0, &usage);
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return {wall, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

struct Summary
{
    double median, mean, min;
};

Summary summarise(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const size_t n = ms.size();
    const double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    return {median, std::accumulate(ms.begin(), ms.end(), 0.0) / double(n), ms.front()};
}

double sha256MegabytesPerSecond(zv_sha256_engine engine)
{
    std::vector<unsigned char> data(16 << 20);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 2654435761u >> 13);
    double best = 0;
    for (int round = 0; round < 5; ++round) {
        const Clock::time_point start = Clock::now();
        zv_sha256 ctx;
        zv_sha256_init(&ctx);
        ctx.engine = engine;
        zv_sha256_update(&ctx, data.data(), data.size());
        unsigned char digest[ZV_SHA256_DIGEST_SIZE];
        zv_sha256_final(&ctx, digest);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        best = std::max(best, double(data.size()) / 1e6 / seconds);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    fs::path archive = ZAVIREL_ARCHIVE; // empty when the build packs none
    int runs = 50;
    if (argc > 1)
        archive = argv[1];
    if (argc > 2)
        runs = std::max(1, std::atoi(argv[2]));
    if (archive.empty() || argc > 3) {
        std::fprintf(stderr, "usage: %s [Data.qlx] [runs]\n", argv[0]);
        return 2;
    }

    const std::vector<char> package = readFile(archive);
    zv_trailer trailer;
    const char *why = package.size() < ZV_TRAILER_SIZE
                          ? "too short"
                          : zv_trailer_decode(reinterpret_cast<const unsigned char *>(package.data()) + package.size()
                                                  - ZV_TRAILER_SIZE,
                                              package.size(), &trailer);
    if (why) {
        std::fprintf(stderr, "%s: %s\n", archive.c_str(), why);
        return 1;
    }

    char scratchTemplate[] = "/tmp/bench_unpack.XXXXXX";
    const fs::path scratch = mkdtemp(scratchTemplate);
    const fs::path payload = scratch / "payload";
    writeFile(payload, package.data() + trailer.payload_offset, trailer.payload_size);

    std::vector<Timing> stub, bsdtar;
    for (int i = 0; i < runs; ++i) {
        // Interleaved, so drift in the machine's load hits both alike.
        const fs::path stubFolder = scratch / ("stub" + std::to_string(i));
        fs::create_directory(stubFolder);
        fs::copy_file(archive, stubFolder / "Data.exe");
        fs::permissions(stubFolder / "Data.exe", fs::perms(0755));
        stub.push_back(timedRun(stubFolder, {"./Data.exe", "-y"}));

        const fs::path tarFolder = scratch / ("bsdtar" + std::to_string(i));
        fs::create_directory(tarFolder);
        bsdtar.push_back(timedRun(tarFolder, {"bsdtar", "-xf", payload.string()}));

        fs::remove_all(stubFolder);
        fs::remove_all(tarFolder);
        if (stub.back().wall < 0 || bsdtar.back().wall < 0) {
            std::fprintf(stderr, "run %d failed (%s)\n", i, stub.back().wall < 0 ? "Data.exe -y" : "bsdtar -xf");
            fs::remove_all(scratch);
            return 1;
        }
    }
    fs::remove_all(scratch);

    std::printf("package            %s: %zu bytes (stub %llu, payload %llu, trailer %d)\n", archive.c_str(),
                package.size(), static_cast<unsigned long long>(trailer.payload_offset),
                static_cast<unsigned long long>(trailer.payload_size), ZV_TRAILER_SIZE);
    std::printf("runs               %d each, interleaved, fresh folder per run\n", runs);
    constexpr double kGoal = 0.6;
    double wallRatio = 0;
    for (const auto &[what, field] : {std::pair{"wall", &Timing::wall}, std::pair{"cpu", &Timing::cpu}}) {
        std::vector<double> s, b;
        for (const Timing &t : stub)
            s.push_back(t.*field);
        for (const Timing &t : bsdtar)
            b.push_back(t.*field);
        const Summary sm = summarise(s), bm = summarise(b);
        std::printf("%-4s Data.exe -y   median %.2f ms  mean %.2f ms  min %.2f ms\n", what, sm.median, sm.mean, sm.min);
        std::printf("%-4s bsdtar -xf    median %.2f ms  mean %.2f ms  min %.2f ms\n", what, bm.median, bm.mean, bm.min);
        std::printf("%-4s ratio         median %.2f  mean %.2f\n", what, sm.median / bm.median, sm.mean / bm.mean);
        if (std::string_view(what) == "wall")
            wallRatio = sm.median / bm.median;
    }
    // The row the stub is held to: its wall time against bsdtar's on the same payload.
    std::printf("goal               Data.exe -y against bsdtar -xf, wall median: %.2fx, goal <= %.2fx: %s\n", wallRatio,
                kGoal, wallRatio <= kGoal ? "met" : "not met");
    for (const auto &[name, engine] : {std::pair{"C", ZV_SHA256_PORTABLE}, std::pair{"x86 SHA", ZV_SHA256_X86_SHA}}) {
        if (!zv_sha256_engine_available(engine))
            continue;
        const double rate = sha256MegabytesPerSecond(engine);
        std::printf("sha-256 %-10s %.0f MB/s, %.3f ms for this payload\n", name, rate,
                    double(trailer.payload_size) / 1e6 / rate * 1e3);
    }
    return 0;
}
