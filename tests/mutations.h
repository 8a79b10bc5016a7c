#pragma once
// Damaged variants of valid files for the robustness tests of the readers of outside files:
// truncated, bit-flipped, length-corrupted, cut and spliced copies, made from a fixed seed so
// that every run feeds the same inputs and a failure names the variant that caused it.
#include "platform/errors.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <gtest/gtest.h>
#include <cstdint>
#include <exception>
#include <random>

class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // One to three damages applied to a copy of the sample.
    QByteArray mutate(const QByteArray& sample)
    {
        QByteArray bytes = sample;
        const int damages = 1 + below(3);
        for (int i = 0; i < damages; ++i)
            damage(bytes);
        return bytes;
    }

private:
    // Values that readers often take as sizes, counts or offsets.
    static constexpr uint32_t Interesting[] = {0,          1,          2,          0x7F,       0x80,
                                               0xFF,       0x100,      0x7FFF,     0x8000,     0xFFFF,
                                               0x10000,    0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

    static constexpr qsizetype HeaderBytes = 64;

    int below(int n) { return n <= 0 ? 0 : int(random_() % uint32_t(n)); }
    int position(const QByteArray& bytes) { return below(int(bytes.size())); }
    // Half of the time within the first bytes, where headers keep their sizes and counts.
    int headerPosition(const QByteArray& bytes)
    {
        return below(2) ? below(int(std::min<qsizetype>(bytes.size(), HeaderBytes))) : position(bytes);
    }

    void damage(QByteArray& bytes)
    {
        if (bytes.isEmpty()) {
            bytes.append(char(random_()));
            return;
        }
        switch (below(8)) {
        case 0: // truncated
            bytes.truncate(position(bytes));
            return;
        case 1: // a few flipped bits
            for (int n = 1 + below(4); n > 0; --n) {
                const int at = position(bytes);
                bytes[at] = char(uint8_t(bytes[at]) ^ (1u << below(8)));
            }
            return;
        case 2: // one byte set to an edge value
            bytes[headerPosition(bytes)] = char(Interesting[below(std::size(Interesting))]);
            return;
        case 3: // a 16- or 32-bit size or count replaced, in either byte order
        {
            const int at = headerPosition(bytes);
            const uint32_t value = Interesting[below(std::size(Interesting))];
            const int size = below(2) ? 2 : 4;
            putWord(bytes, at, value, size, below(2) == 0);
            return;
        }
        case 4: // a range removed
        {
            const int at = position(bytes);
            bytes.remove(at, 1 + below(64));
            return;
        }
        case 5: // a range repeated
        {
            const int at = position(bytes);
            const QByteArray piece = bytes.mid(at, 1 + below(64));
            bytes.insert(position(bytes), piece);
            return;
        }
        case 6: // random bytes inserted
        {
            QByteArray noise;
            for (int n = 1 + below(16); n > 0; --n)
                noise.append(char(random_()));
            bytes.insert(position(bytes), noise);
            return;
        }
        default: // a text number made long, or a digit changed
        {
            const int at = position(bytes);
            if (bytes[at] >= '0' && bytes[at] <= '9')
                bytes.insert(at, below(2) ? QByteArray("99999999999") : QByteArray("-"));
            else
                bytes[at] = char('0' + below(10));
            return;
        }
        }
    }

    static void putWord(QByteArray& bytes, int at, uint32_t value, int size, bool littleEndian)
    {
        for (int i = 0; i < size && at + i < bytes.size(); ++i) {
            const int shift = 8 * (littleEndian ? i : size - 1 - i);
            bytes[at + i] = char(uint8_t(value >> shift));
        }
    }

    std::mt19937 random_;
};

// What a reader may do with a damaged file besides reading it.
enum class DamageOutcome { ProgramErrorAllowed, NoError };

// Feeds the samples and then `variants` damaged copies of them (taken in turn) to read. Each
// sample must read without an error; a damaged copy may read or, when allowed, raise an error of
// the program's own hierarchy; anything else that escapes fails the test naming the variant.
template <class Read>
void ExpectReadOrProgramError(const QList<QByteArray>& samples, int variants, uint32_t seed, Read read,
                              DamageOutcome allowed = DamageOutcome::ProgramErrorAllowed)
{
    ASSERT_FALSE(samples.isEmpty());
    SCOPED_TRACE(testing::Message() << "damage seed " << seed);
    for (const QByteArray& sample : samples) {
        try {
            read(sample);
        } catch (const ProgramError& error) {
            ADD_FAILURE() << "a valid sample is refused: " << error.message().toStdString();
        }
    }
    Mutator mutator(seed);
    for (int i = 0; i < variants; ++i) {
        const QByteArray input = mutator.mutate(samples[i % samples.size()]);
        try {
            read(input);
        } catch (const ProgramError& error) {
            if (allowed == DamageOutcome::NoError)
                ADD_FAILURE() << "variant " << i << " raised " << error.message().toStdString()
                              << "\ninput: " << input.toHex().toStdString();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "variant " << i << " raised a foreign exception: " << error.what()
                          << "\ninput: " << input.toHex().toStdString();
        } catch (...) {
            ADD_FAILURE() << "variant " << i << " raised something that is no exception\ninput: "
                          << input.toHex().toStdString();
        }
    }
}
