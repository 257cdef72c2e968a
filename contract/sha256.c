// SPDX-FileCopyrightText: 2026 The Zavirel developers
//
// SPDX-License-Identifier: MIT

#include "sha256.h"

#include <string.h>

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#include <stdatomic.h>
// Computes SHA-256 over input that arrives whole or in pieces. A context carries the eight-word
// chaining state, the byte count and the bytes of an unfinished block from call to call. Init
// comes first, then the updates, then one final, which pads inside the context's own block and so
// uses the context up. Init also picks the block function; both take and leave the state in the
// same order, so the choice affects speed and not the digest. The one-shot function runs these
// three steps on a local context.
#define ZV_HAVE_X86_SHA 1
#endif

// The portable code reads one constant per round and the x86 code loads four neighbours at a time,
// so the order matters to both.
static const uint32_t kRoundConstants[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};

static inline uint32_t rotr(uint32_t x, unsigned n)
{
    // n must lie between 1 and 31: with 0 the left shift would be by the full 32 bits, which C
    // leaves undefined. The callers pass constants from 2 to 25.
    return (x >> n) | (x << (32 - n));
}

static inline uint32_t load_be32(const unsigned char *p)
{
    // The casts come before the shifts because a byte promotes to signed int, where 0x80 << 24
    // would overflow. Bytes 01 02 03 04 give 0x01020304 on any host and at any alignment.
    return ((uint32_t)p[0] << 24) | ((uint32_t)p[1] << 16) | ((uint32_t)p[2] << 8) | (uint32_t)p[3];
}

static inline void store_be32(unsigned char *p, uint32_t v)
{
    p[0] = (unsigned char)(v >> 24);
    p[1] = (unsigned char)(v >> 16);
    p[2] = (unsigned char)(v >> 8);
    p[3] = (unsigned char)v;
}

static void compress_blocks_portable(uint32_t state[8], const unsigned char *data, size_t blocks)
{
    uint32_t w[64];
    // Zero blocks leave the state as it is; update relies on this when it has less than a whole
    // block.
    while (blocks--) {
        for (int i = 0; i < 16; ++i)
            w[i] = load_be32(data + 4 * i);
        // Each new word needs those 2, 7, 15 and 16 places back, so the schedule grows in
        // ascending order: w[16] comes from w[14], w[9], w[1] and w[0]. Sums wrap modulo 2^32, as
        // the algorithm requires.
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }

        uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
        uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g))
                                + kRoundConstants[i] + w[i];
            const uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The shift runs from h upwards so that each variable takes its neighbour's old value;
            // t1 and t2 were taken from the old values beforehand.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Adding to the state from before the block chains this block to the earlier ones.
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
        state[4] += e;
        state[5] += f;
        state[6] += g;
        state[7] += h;
        data += 64;
    }
}

#ifdef ZV_HAVE_X86_SHA
/* Four rounds per step; the state is kept as ABEF and CDGH, the layout the
 * sha256rnds2 instruction works on. */
__attribute__((target("sha,sse4.1"))) static void compress_blocks_x86(uint32_t state[8], const unsigned char *data,
                                                                      size_t blocks)
{
    // Reverses the bytes within each 32-bit lane, the vector form of load_be32.
    const __m128i big_endian = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
    /* Lanes named from the highest down. */
    const __m128i cdab = _mm_shuffle_epi32(_mm_loadu_si128((const __m128i *)&state[0]), 0xB1);
    const __m128i efgh = _mm_shuffle_epi32(_mm_loadu_si128((const __m128i *)&state[4]), 0x1B);
    // The 8-byte shift joins ab from the low half of cdab to ef from the high half of efgh; the
    // blend below joins cd to gh.
    __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);

    while (blocks--) {
        const __m128i abef_before = abef;
        const __m128i cdgh_before = cdgh;
        __m128i w[4]; /* message words 4i..4i+3 of the last four steps */
#pragma GCC unroll 16
        for (int i = 0; i < 16; ++i) {
            // w is a ring of four vectors: from step 4 on, the slot still holds the words of four
            // steps ago, which are an input before they are overwritten. At i = 4, slot 0 turns
            // from words 0..3 into 16..19.
            __m128i *words = &w[i & 3];
            if (i < 4) {
                *words = _mm_shuffle_epi8(_mm_loadu_si128((const __m128i *)(data + 16 * i)), big_endian);
            } else {
                const __m128i previous = w[(i + 3) & 3];
                // The terms seven places back, straddling two vectors: at i = 4 these are words
                // 9..12, needed for 16..19.
                const __m128i older = _mm_alignr_epi8(previous, w[(i + 2) & 3], 4);
                *words = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(*words, w[(i + 1) & 3]), older),
                                              previous);
            }
            __m128i schedule = _mm_add_epi32(*words, _mm_loadu_si128((const __m128i *)&kRoundConstants[4 * i]));
            // Each instruction does two rounds with the low two lanes of schedule and returns the
            // new ABEF, while the old ABEF serves as the new CDGH. The variables therefore swap
            // roles here and swap back with the second call. The shuffle between them brings the
            // upper two lanes down.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, schedule);
            schedule = _mm_shuffle_epi32(schedule, 0x0E);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, schedule);
        }
        abef = _mm_add_epi32(abef, abef_before);
        cdgh = _mm_add_epi32(cdgh, cdgh_before);
        data += 64;
    }

    // Undoes the reordering from the start: the blend gives dcba and the shift hgfe, highest lane
    // first, so a lands in state[0] and e in state[4].
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128((__m128i *)&state[0], _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128((__m128i *)&state[4], _mm_alignr_epi8(dchg, feba, 8));
}

/* Asked of the processor itself, the same way with every compiler: not every
 * compiler's __builtin_cpu_supports knows "sha". The block function needs
 * SSSE3 and SSE4.1 besides the SHA instructions. */
static int x86_sha_present(void)
{
    unsigned int eax, ebx, ecx, edx;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || !(ecx & bit_SSSE3) || !(ecx & bit_SSE4_1))
        return 0;
    // __get_cpuid_count fails if the processor has no leaf 7, so ebx is read only after it was
    // filled.
    if (!__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx))
        return 0;
    return (ebx & bit_SHA) != 0;
}

/* Asked once: cpuid is slow where a hypervisor answers it, and every hash asks. */
static int x86_sha_available(void)
{
    enum { UNKNOWN, ABSENT, PRESENT };
    // Threads that meet UNKNOWN together each ask the processor and store the same answer. Relaxed
    // order is enough, since no other data is published through this variable.
    static atomic_int known = UNKNOWN;
    int answer = atomic_load_explicit(&known, memory_order_relaxed);
    if (answer == UNKNOWN) {
        answer = x86_sha_present() ? PRESENT : ABSENT;
        atomic_store_explicit(&known, answer, memory_order_relaxed);
    }
    return answer == PRESENT;
}
#endif

static void compress_blocks(zv_sha256 *ctx, const unsigned char *data, size_t blocks)
{
#ifdef ZV_HAVE_X86_SHA
    // Without the x86 code compiled in, the engine field is not looked at and the portable
    // function does the work.
    if (ctx->engine == ZV_SHA256_X86_SHA) {
        compress_blocks_x86(ctx->state, data, blocks);
        return;
    }
#endif
    compress_blocks_portable(ctx->state, data, blocks);
}

int zv_sha256_engine_available(zv_sha256_engine engine)
{
    switch (engine) {
    case ZV_SHA256_PORTABLE:
        return 1;
    case ZV_SHA256_X86_SHA:
#ifdef ZV_HAVE_X86_SHA
        return x86_sha_available();
#else
        // Also the answer on 32-bit x86, because the macro is defined for x86-64 alone.
        return 0;
#endif
    }
    return 0;
}

void zv_sha256_init(zv_sha256 *ctx)
{
    ctx->engine = zv_sha256_engine_available(ZV_SHA256_X86_SHA) ? ZV_SHA256_X86_SHA : ZV_SHA256_PORTABLE;
    static const uint32_t initial[8] = {
        0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
    };
    memcpy(ctx->state, initial, sizeof initial);
    ctx->total = 0;
    ctx->fill = 0;
}

void zv_sha256_update(zv_sha256 *ctx, const void *data, size_t size)
{
    const unsigned char *in = data;
    // Counts pending bytes too and must come before size is reduced: final needs the length of the
    // whole message.
    ctx->total += size;

    if (ctx->fill > 0) {
        // Tops up the pending block first, to keep the bytes in order. With fill 60 and 100 new
        // bytes, 4 complete the block, 64 are hashed in place and 32 wait for the next call.
        size_t take = 64 - ctx->fill;
        if (take > size)
            take = size;
        memcpy(ctx->block + ctx->fill, in, take);
        ctx->fill += take;
        in += take;
        size -= take;
        if (ctx->fill < 64)
            return;
        compress_blocks(ctx, ctx->block, 1);
        ctx->fill = 0;
    }

    /* Whole blocks straight from the caller's buffer, no copy. */
    compress_blocks(ctx, in, size / 64);
    in += size & ~(size_t)63;
    size &= 63;

    // At most 63 bytes remain, so fill stays below 64 between calls and final has room for its
    // first padding byte.
    memcpy(ctx->block, in, size);
    ctx->fill = size;
}

void zv_sha256_final(zv_sha256 *ctx, unsigned char digest[ZV_SHA256_DIGEST_SIZE])
{
    // The padding goes straight into the block, not through update, so it does not count towards
    // this length.
    const uint64_t bits = ctx->total * 8;

    ctx->block[ctx->fill++] = 0x80;
    // The last 8 bytes of the final block hold the bit length. With 55 pending bytes the marker
    // makes 56 and all fits in one block; with 56 it makes 57, so this block is zero-filled and
    // hashed and the length goes into another.
    if (ctx->fill > 56) {
        memset(ctx->block + ctx->fill, 0, 64 - ctx->fill);
        compress_blocks(ctx, ctx->block, 1);
        ctx->fill = 0;
    }
    memset(ctx->block + ctx->fill, 0, 56 - ctx->fill);
    store_be32(ctx->block + 56, (uint32_t)(bits >> 32));
    store_be32(ctx->block + 60, (uint32_t)bits);
    compress_blocks(ctx, ctx->block, 1);

    for (int i = 0; i < 8; ++i)
        store_be32(digest + 4 * i, ctx->state[i]);
}

void zv_sha256_digest(const void *data, size_t size, unsigned char digest[ZV_SHA256_DIGEST_SIZE])
{
    zv_sha256 ctx;
    zv_sha256_init(&ctx);
    zv_sha256_update(&ctx, data, size);
    zv_sha256_final(&ctx, digest);
}

void zv_sha256_hex(const unsigned char digest[ZV_SHA256_DIGEST_SIZE], char hex[ZV_SHA256_HEX_SIZE])
{
    static const char digits[] = "0123456789abcdef";
    for (int i = 0; i < ZV_SHA256_DIGEST_SIZE; ++i) {
        // High half first: 0xa5 becomes "a5".
        hex[2 * i] = digits[digest[i] >> 4];
        hex[2 * i + 1] = digits[digest[i] & 0x0f];
    }
    hex[2 * ZV_SHA256_DIGEST_SIZE] = '\0';
}
