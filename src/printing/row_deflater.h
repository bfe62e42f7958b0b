#pragma once
// Compresses an image row by row into a zlib stream (a PDF FlateDecode stream), losslessly.
//
// Sheet images repeat themselves vertically: a bar is the same column of dots over hundreds of
// rows, and the gaps between labels are rows of nothing. A general compressor reads every byte
// of every row to find that out, which costs milliseconds per page; this one compares each row
// with the one above (a single memcmp when they are equal) and writes a repeated row as a few
// back-references to it, so the work is proportional to what changes from row to row. Runs of
// equal pixels within a row are matched too. The output is a standard zlib stream (deflate
// with dynamic Huffman codes, Adler-32 check) that any inflater reads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrilo {

class RowDeflater {
public:
    // `rowBytes`: the length of every row; `pixelBytes`: the size of one pixel in bytes (runs
    // of equal pixels are found at that distance; 1 for bit rows).
    RowDeflater(size_t rowBytes, size_t pixelBytes);

    // Appends the next row of `rowBytes` bytes.
    void addRow(const uint8_t* row);
    // Ends the stream; no rows may follow.
    void finish();

    // The compressed bytes made so far; the caller may take them out (clear the string)
    // at any time to pass them on.
    std::string& output() { return m_out; }

private:
    struct Token {
        uint16_t length;   // literal byte value, or match length 3..258
        uint16_t distance; // 0 for a literal
    };

    void addLiteral(uint8_t byte);
    void addMatch(size_t length, size_t distance);
    void addRepeatedRow();
    // Writes the tokens so far as one block with its own Huffman codes.
    void flushBlock(bool last);
    // The frequencies of the literal/length and distance symbols of the tokens so far.
    void countSymbols(uint32_t* litFreq, uint32_t* distFreq) const;
    // The tokens so far and the end of the block, in the block's codes.
    void putTokens(const uint16_t* litCode, const uint8_t* litLen, const uint16_t* distCodes, const uint8_t* distLen);
    void putBits(uint32_t bits, int count);
    void alignToByte();

    size_t m_rowBytes;
    size_t m_pixelBytes;
    bool m_prevRowMatches; // the previous row lies within the back-reference window
    std::vector<uint8_t> m_prev;
    bool m_havePrev = false;
    uint32_t m_prevAdler = 1; // Adler-32 of the previous row alone
    uint32_t m_adler = 1;     // Adler-32 of everything so far
    std::vector<Token> m_tokens;
    std::string m_out;
    uint64_t m_bitBuf = 0;
    int m_bitCount = 0;
    bool m_finished = false;
};

} // namespace ostrilo
