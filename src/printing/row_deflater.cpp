#include "printing/row_deflater.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace ostrilo {

namespace {

constexpr size_t kMaxMatch = 258;
constexpr size_t kMinMatch = 3;
constexpr size_t kWindow = 32768;
constexpr size_t kBlockTokens = size_t(1) << 16;

constexpr std::array<uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                                  15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                                  67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<uint16_t, 30> kDistBase = {1,    2,    3,    4,    5,    7,     9,     13,
                                                17,   25,   33,   49,   65,   97,    129,   193,
                                                257,  385,  513,  769,  1025, 1537,  2049,  3073,
                                                4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the lengths of the code-length code.
constexpr std::array<uint8_t, 19> kCodeLengthOrder = {16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                                      11, 4,  12, 3, 13, 2, 14, 1, 15};

// Length symbol (0..28, sent as 257 + it) of each match length 3..258.
constexpr std::array<uint8_t, 259> kLengthCodes = [] {
    std::array<uint8_t, 259> t{};
    for (size_t len = 3; len <= 258; ++len) {
        int c = 28;
        while (kLengthBase[c] > len)
            --c;
        t[len] = uint8_t(c);
    }
    return t;
}();

int lengthCode(size_t length)
{
    return kLengthCodes[length];
}

int distCode(size_t distance)
{
    int c = 29;
    while (kDistBase[c] > distance)
        --c;
    return c;
}

// Length of the common prefix of a and b, at most `max` bytes.
size_t commonLength(const uint8_t* a, const uint8_t* b, size_t max)
{
    size_t k = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; k + 8 <= max; k += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + k, 8);
            std::memcpy(&y, b + k, 8);
            if (x != y)
                return k + size_t(std::countr_zero(x ^ y) / 8);
        }
    }
    while (k < max && a[k] == b[k])
        ++k;
    return k;
}

// Huffman code lengths for the symbols with a frequency, none longer than `maxBits`; symbols
// without a frequency get 0. At least two symbols must have a frequency, so the code is complete.
void huffmanLengths(const uint32_t* freq, int count, int maxBits, uint8_t* lengths)
{
    std::vector<uint32_t> f(freq, freq + count);
    for (;;) {
        // Nodes 0..count-1 are the symbols; joined nodes follow. A min-heap of (weight, node).
        std::vector<int> parent(size_t(count) * 2, -1);
        std::vector<std::pair<uint64_t, int>> heap;
        for (int s = 0; s < count; ++s)
            if (f[s])
                heap.emplace_back(f[s], s);
        auto greater = [](const auto& a, const auto& b) { return a > b; };
        std::make_heap(heap.begin(), heap.end(), greater);
        int next = count;
        while (heap.size() > 1) {
            std::pop_heap(heap.begin(), heap.end(), greater);
            const auto a = heap.back();
            heap.pop_back();
            std::pop_heap(heap.begin(), heap.end(), greater);
            const auto b = heap.back();
            heap.pop_back();
            parent[a.second] = next;
            parent[b.second] = next;
            heap.emplace_back(a.first + b.first, next);
            std::push_heap(heap.begin(), heap.end(), greater);
            ++next;
        }
        // Joined nodes are made after their children, so depths resolve from the root down.
        std::vector<int> depth(size_t(next), 0);
        for (int n = next - 2; n >= 0; --n)
            if (parent[n] >= 0)
                depth[n] = depth[parent[n]] + 1;
        int longest = 0;
        for (int s = 0; s < count; ++s) {
            lengths[s] = f[s] ? uint8_t(depth[s]) : 0;
            longest = std::max<int>(longest, lengths[s]);
        }
        if (longest <= maxBits)
            return;
        // Too deep: flatten the frequencies and build again.
        for (auto& v : f)
            if (v)
                v = (v >> 1) | 1;
    }
}

// Canonical codes for `lengths`, bit-reversed because deflate sends Huffman codes from their
// first bit while packing bits from the least significant end.
void canonicalCodes(const uint8_t* lengths, int count, uint16_t* codes)
{
    std::array<int, 16> perLength{};
    for (int s = 0; s < count; ++s)
        ++perLength[lengths[s]];
    perLength[0] = 0;
    std::array<int, 16> nextCode{};
    int code = 0;
    for (int bits = 1; bits < 16; ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        nextCode[bits] = code;
    }
    for (int s = 0; s < count; ++s) {
        const int len = lengths[s];
        if (!len) {
            codes[s] = 0;
            continue;
        }
        int c = nextCode[len]++;
        int reversed = 0;
        for (int i = 0; i < len; ++i, c >>= 1)
            reversed = (reversed << 1) | (c & 1);
        codes[s] = uint16_t(reversed);
    }
}

// Makes sure at least two symbols have a frequency (dummies that are never sent).
void ensureTwoSymbols(uint32_t* freq, int count)
{
    int used = 0;
    for (int s = 0; s < count; ++s)
        used += freq[s] != 0;
    for (int s = 0; used < 2 && s < count; ++s)
        if (!freq[s]) {
            freq[s] = 1;
            ++used;
        }
}

// The sizes of deflate's alphabets: literals and lengths, distances, code lengths.
constexpr int kLit = 286, kDist = 30, kCl = 19;

// A Huffman code for an alphabet of `N` symbols with the given frequencies, no code longer
// than `maxBits`: each symbol's length in bits and its canonical code.
template <int N>
struct HuffmanCode {
    std::array<uint8_t, N> len{};
    std::array<uint16_t, N> code{};

    HuffmanCode(std::array<uint32_t, N> freq, int maxBits)
    {
        ensureTwoSymbols(freq.data(), N);
        huffmanLengths(freq.data(), N, maxBits, len.data());
        canonicalCodes(len.data(), N, code.data());
    }
};

// A symbol of the code-length alphabet with its extra bits.
struct ClSym {
    uint8_t sym;
    uint8_t extra;
};

// The code lengths of both alphabets as one sequence, run-length coded with 16/17/18.
std::vector<ClSym> runLengthCoded(const std::vector<uint8_t>& seq)
{
    std::vector<ClSym> cl;
    for (size_t i = 0; i < seq.size();) {
        const uint8_t v = seq[i];
        size_t run = 1;
        while (i + run < seq.size() && seq[i + run] == v)
            ++run;
        i += run;
        if (v == 0) {
            while (run >= 11) {
                const size_t r = std::min<size_t>(run, 138);
                cl.push_back({18, uint8_t(r - 11)});
                run -= r;
            }
            if (run >= 3) {
                cl.push_back({17, uint8_t(run - 3)});
                run = 0;
            }
        } else {
            cl.push_back({v, 0});
            --run;
            while (run >= 3) {
                const size_t r = std::min<size_t>(run, 6);
                cl.push_back({16, uint8_t(r - 3)});
                run -= r;
            }
        }
        for (; run > 0; --run)
            cl.push_back({v, 0});
    }
    return cl;
}

} // namespace

RowDeflater::RowDeflater(size_t rowBytes, size_t pixelBytes)
    : m_rowBytes(rowBytes),
      m_pixelBytes(std::max<size_t>(pixelBytes, 1)),
      m_prevRowMatches(rowBytes >= 1 && rowBytes <= kWindow),
      m_prev(rowBytes)
{
    m_tokens.reserve(kBlockTokens + kMaxMatch + 8);
    m_out.push_back(char(0x78)); // deflate, 32 KB window
    m_out.push_back(char(0x01)); // check bits for the header above
}

void RowDeflater::addLiteral(uint8_t byte)
{
    m_tokens.push_back({byte, 0});
}

void RowDeflater::addMatch(size_t length, size_t distance)
{
    m_tokens.push_back({uint16_t(length), uint16_t(distance)});
}

void RowDeflater::addRepeatedRow()
{
    // The row equals the previous one: copy it in pieces of at most 258 bytes, none below 3.
    size_t left = m_rowBytes;
    while (left >= kMinMatch) {
        size_t len = std::min(kMaxMatch, left);
        if (left > len && left - len < kMinMatch)
            len = left - kMinMatch;
        addMatch(len, m_rowBytes);
        left -= len;
    }
    for (size_t i = m_rowBytes - left; i < m_rowBytes; ++i)
        addLiteral(m_prev[i]);
}

void RowDeflater::addRow(const uint8_t* row)
{
    if (m_finished)
        throw std::logic_error("RowDeflater: row after finish");
    const size_t n = m_rowBytes;
    if (m_havePrev && m_prevRowMatches && std::memcmp(row, m_prev.data(), n) == 0) {
        addRepeatedRow();
        m_adler = uint32_t(adler32_combine(m_adler, m_prevAdler, z_off_t(n)));
    } else {
        const uint8_t* prev = m_havePrev && m_prevRowMatches ? m_prev.data() : nullptr;
        const size_t pb = m_pixelBytes;
        size_t i = 0;
        while (i < n) {
            const size_t max = std::min(kMaxMatch, n - i);
            const size_t fromAbove = prev ? commonLength(row + i, prev + i, max) : 0;
            const size_t fromLeft = i >= pb ? commonLength(row + i, row + i - pb, max) : 0;
            // A reference to the row above costs more bits than a short run, so it needs 4.
            if (fromAbove >= 4 && fromAbove >= fromLeft) {
                addMatch(fromAbove, n);
                i += fromAbove;
            } else if (fromLeft >= kMinMatch) {
                addMatch(fromLeft, pb);
                i += fromLeft;
            } else {
                addLiteral(row[i]);
                ++i;
            }
        }
        m_prevAdler = uint32_t(adler32(1, row, uInt(n)));
        m_adler = uint32_t(adler32_combine(m_adler, m_prevAdler, z_off_t(n)));
        if (n)
            std::memcpy(m_prev.data(), row, n);
        m_havePrev = true;
    }
    if (m_tokens.size() >= kBlockTokens)
        flushBlock(false);
}

void RowDeflater::putBits(uint32_t bits, int count)
{
    m_bitBuf |= uint64_t(bits) << m_bitCount;
    m_bitCount += count;
    if (m_bitCount >= 32) {
        char bytes[4];
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((m_bitBuf >> (8 * i)) & 0xFF);
        m_out.append(bytes, 4);
        m_bitBuf >>= 32;
        m_bitCount -= 32;
    }
}

void RowDeflater::alignToByte()
{
    while (m_bitCount > 0) {
        m_out.push_back(char(m_bitBuf & 0xFF));
        m_bitBuf >>= 8;
        m_bitCount -= 8;
    }
    m_bitBuf = 0;
    m_bitCount = 0;
}

void RowDeflater::countSymbols(uint32_t* litFreq, uint32_t* distFreq) const
{
    for (const Token& t : m_tokens) {
        if (t.distance == 0) {
            ++litFreq[t.length];
        } else {
            ++litFreq[257 + lengthCode(t.length)];
            ++distFreq[distCode(t.distance)];
        }
    }
    litFreq[256] = 1; // end of block
}

void RowDeflater::putTokens(const uint16_t* litCode, const uint8_t* litLen, const uint16_t* distCodes,
                            const uint8_t* distLen)
{
    for (const Token& t : m_tokens) {
        if (t.distance == 0) {
            putBits(litCode[t.length], litLen[t.length]);
            continue;
        }
        const int lc = lengthCode(t.length);
        putBits(litCode[257 + lc], litLen[257 + lc]);
        if (kLengthExtra[lc])
            putBits(uint32_t(t.length - kLengthBase[lc]), kLengthExtra[lc]);
        const int dc = distCode(t.distance);
        putBits(distCodes[dc], distLen[dc]);
        if (kDistExtra[dc])
            putBits(uint32_t(t.distance - kDistBase[dc]), kDistExtra[dc]);
    }
    putBits(litCode[256], litLen[256]);
}

void RowDeflater::flushBlock(bool last)
{
    std::array<uint32_t, kLit> litFreq{};
    std::array<uint32_t, kDist> distFreq{};
    countSymbols(litFreq.data(), distFreq.data());
    const HuffmanCode<kLit> lit(litFreq, 15);
    const HuffmanCode<kDist> dist(distFreq, 15);

    int nLit = kLit;
    while (nLit > 257 && lit.len[nLit - 1] == 0)
        --nLit;
    int nDist = kDist;
    while (nDist > 1 && dist.len[nDist - 1] == 0)
        --nDist;

    std::vector<uint8_t> seq(lit.len.begin(), lit.len.begin() + nLit);
    seq.insert(seq.end(), dist.len.begin(), dist.len.begin() + nDist);
    const std::vector<ClSym> cl = runLengthCoded(seq);
    std::array<uint32_t, kCl> clFreq{};
    for (const ClSym& c : cl)
        ++clFreq[c.sym];
    const HuffmanCode<kCl> lengths(clFreq, 7);
    int nCl = kCl;
    while (nCl > 4 && lengths.len[kCodeLengthOrder[nCl - 1]] == 0)
        --nCl;

    putBits(last ? 1 : 0, 1);
    putBits(2, 2); // dynamic Huffman codes
    putBits(uint32_t(nLit - 257), 5);
    putBits(uint32_t(nDist - 1), 5);
    putBits(uint32_t(nCl - 4), 4);
    for (int i = 0; i < nCl; ++i)
        putBits(lengths.len[kCodeLengthOrder[i]], 3);
    for (const ClSym& c : cl) {
        putBits(lengths.code[c.sym], lengths.len[c.sym]);
        if (c.sym == 16)
            putBits(c.extra, 2);
        else if (c.sym == 17)
            putBits(c.extra, 3);
        else if (c.sym == 18)
            putBits(c.extra, 7);
    }
    putTokens(lit.code.data(), lit.len.data(), dist.code.data(), dist.len.data());
    m_tokens.clear();
}

void RowDeflater::finish()
{
    if (m_finished)
        return;
    flushBlock(true);
    alignToByte();
    for (int shift = 24; shift >= 0; shift -= 8)
        m_out.push_back(char((m_adler >> shift) & 0xFF));
    m_finished = true;
}

} // namespace ostrilo
