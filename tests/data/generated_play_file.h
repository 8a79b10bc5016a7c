#pragma once
// Play data files of any size, generated for the tests and benchmarks of the play store:
// every sequence holds the same objects (players, a ball, a pass line), so that loading an
// older version computes a tag number for each part from the sequence before.
#include <QByteArray>
#include <QString>

// A file of the given version (5, 6 or 7) of the play Offense / Zone / Name. In version 7
// every tag number is written as -9999, "compute it", as older versions have none.
inline QByteArray GeneratedPlayFile(int version, const QString& Name, int sequences, int partsPerSequence)
{
    QByteArray out = "Version  = Dadariru Marvolen 0." + QByteArray::number(version) + "\r\n";
    out += "Intro    = \r\n\r\nType     = Offense\r\nCategory = Zone\r\nPlayname = " + Name.toLatin1() + "\r\n";
    out += "Nr_seq   = " + QByteArray::number(sequences) + "\r\n";
    out += "3\r\n5\r\n1\r\n2\r\n0\r\nsub1\r\n\r\n\r\nGenerator\r\n";
    if (version == 7)
        out += "01-02-2024 10:00:00\r\n01-02-2024 10:00:00\r\n\r\n\r\n";
    static const char* const types[] = {"Circle", "Circle", "Ball", "pass", "ppass"};
    for (int k = 1; k <= sequences; ++k) {
        out += k % 4 == 0 ? "Yes\r\n" : "No\r\n";
        out += "Text     = \r\nSequence " + QByteArray::number(k) + "\r\nFocus    = \r\n\r\n";
        out += "Nr_parts = " + QByteArray::number(partsPerSequence) + "\r\n";
        if (version == 7)
            out += "e" + QByteArray::number(k) + "\r\n";
        for (int p = 0; p < partsPerSequence; ++p) {
            const QByteArray type = types[p % 5];
            out += QByteArray::number(type == "Circle" ? p % 10 + 1 : 0) + "\r\n" + type + "\r\n";
            for (int v : {p % 300, k % 400, p % 300 + 20, 100, 2, 0, 1, 255})
                out += QByteArray::number(v) + "\r\n";
            if (version == 7)
                out += "-1\r\n";
            out += "\r\nArial\r\n";
            if (version == 7)
                out += "-9999\r\n-9999\r\n0\r\n\r\n\r\n";
        }
    }
    return out;
}
